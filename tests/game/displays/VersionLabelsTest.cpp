/*
 * Checks the text that a version label shows for the app and for the engine. The label gets its
 * version kind before its build ends, and its text is read back after one frame.
 */
#include "WidgetFixture.h"
#include "tests/engine/platform/FakeJavaBridge.h"

#include "engine/platform/Application.h"
#include "game/displays/AppVersionDisplay.h"

class VersionLabelsTest : public WidgetTest
{
protected:
    AppVersionDisplay* Version(AppVersionDisplay::eVersion inVersion)
    {
        return Label<AppVersionDisplay>("Version",
                                        [inVersion](AppVersionDisplay& w) { w.SetVersion(inVersion); });
    }
};

TEST_F(VersionLabelsTest, TheAppVersionComesFromTheBuild)
{
    EXPECT_EQ(Shown(Version(AppVersionDisplay::eVersion::Application)), std::string("v") + EXPECTED_VERSION);
}

TEST_F(VersionLabelsTest, TheEngineVersionCarriesTheAndroidLevelAndZeroWhereThereIsNone)
{
    const std::string engine = "u" + Application::EngineVersion() + "/";
    EXPECT_EQ(Shown(Version(AppVersionDisplay::eVersion::Engine)), engine + "0");

    // Until here no bridge existed and the level read as 0; a label made from now on reads it
    // through this one.
    FakeJavaBridge bridge;
    bridge.StaticInts["android/os/Build$VERSION.SDK_INT"] = 28;
    EXPECT_EQ(Shown(Version(AppVersionDisplay::eVersion::Engine)), engine + "28");

    // The bridge still holds 28, so the 0 below comes from the failed read, which must also be
    // logged.
    bridge.Failing = {"SDK_INT"};
    EXPECT_EQ(Shown(Version(AppVersionDisplay::eVersion::Engine)), engine + "0");
    EXPECT_TRUE(_log.ContainsSubstring("The Android API level cannot be read"));
}
