#pragma once

#include "tests/engine/ui/UITestFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/TextLabel.h"
#include "game/profile/PlayerData.h"
#include "scenes/GameStartup.h"
#include "tests/TempFolder.h"

#include <filesystem>
#include <string>

// A live UI scene with the game's assets loaded, English as the display language and a data folder of its
// own (a language change saves the profile). Taps go to objects by their path in the scene.
class ScreensTest : public UITest
{
protected:
    void SetUp() override
    {
        DataFolderForTests();
        GameStartup::Start(SOLVENNE_ASSET_DIR);
        PlayerData::CurrentData = {};
        PlayerData::OnDisplayLanguageChanged.RemoveAllListeners();
        UITest::SetUp();
    }

    void TearDown() override
    {
        UITest::TearDown();
        PlayerData::OnDisplayLanguageChanged.RemoveAllListeners();
        PlayerData::CurrentData = {};
    }

    GameObject* Object(const std::string& inPath)
    {
        GameObject* object = TheScene().Find(inPath);
        EXPECT_NE(object, nullptr) << inPath;
        return object;
    }

    std::string TextOf(const std::string& inPath)
    {
        GameObject* object = Object(inPath);
        const TextLabel* label = object != nullptr ? object->GetComponent<TextLabel>() : nullptr;
        return label != nullptr ? label->Text() : "<no label>";
    }

    void TapOn(const std::string& inPath) { Tap(CenterOf(Object(inPath))); }

    // Frames of real time at the UI test's frame rate.
    void RunFor(float inSeconds) { Frame(static_cast<int>(inSeconds / FRAME + 0.5f)); }

private:
    // The folder is fixed for the process, as in the game; it is removed when the test process ends.
    static void DataFolderForTests() { static const TempFolder folder("solvenne-screens"); }
};
