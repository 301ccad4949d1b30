/*
 * Reads Android's API level through the current Java bridge, or gives 0 when there is none.
 */
#include "SystemUtils.h"

#include "engine/platform/JavaBridge.h"

int SystemUtils::GetAndroidSDKLevel()
{
    JavaBridge* bridge = JavaBridge::Current();
    if (bridge == nullptr)
    {
        return 0;
    }
    const JavaLocal version(*bridge, bridge->FindClass("android/os/Build$VERSION"));
    return bridge->GetStaticIntField(version, "SDK_INT");
}
