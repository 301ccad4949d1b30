/*
 * Chooses the bridge for calls into Java: an installed one goes before the platform's own, which
 * is built on first use on Android and is null elsewhere.
 */
#include "JavaBridge.h"

#ifdef __ANDROID__
#include "AndroidJavaBridge.h"
#endif

namespace
{
JavaBridge* g_installed = nullptr;

JavaBridge* PlatformBridge()
{
#ifdef __ANDROID__
    static AndroidJavaBridge bridge;
    return &bridge;
#else
    return nullptr;
#endif
}
} // namespace

JavaBridge* JavaBridge::Current()
{
    return g_installed != nullptr ? g_installed : PlatformBridge();
}

JavaBridge* JavaBridge::SetCurrent(JavaBridge* inBridge)
{
    JavaBridge* previous = g_installed;
    g_installed = inBridge;
    return previous;
}
