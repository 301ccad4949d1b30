/*
 * Writes the chosen version text once, in Start, so a later SetVersion does not change what is
 * shown.
 */
#include "AppVersionDisplay.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "game/research/SystemUtils.h"

namespace
{
int ReadableSDKLevel()
{
    try
    {
        return SystemUtils::GetAndroidSDKLevel();
    }
    catch (const JavaError& error)
    {
        // A Java failure ends here as level 0, so the engine version is still displayed.
        Log::Warning(std::string("The Android API level cannot be read: ") + error.what());
        return 0;
    }
}
} // namespace

void AppVersionDisplay::Start()
{
    switch (_version)
    {
    case eVersion::Application:
        SetDisplayedText("v" + Application::Version());
        break;
    case eVersion::Engine:
        SetDisplayedText("u" + Application::EngineVersion() + "/" + std::to_string(ReadableSDKLevel()));
        break;
    // A value outside the enum leaves the text as it was.
    default:
        break;
    }
}
