#pragma once

#include "tests/engine/ui/UITestFixture.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "tests/TempFolder.h"

#include <filesystem>
#include <functional>
#include <string>

// A live scene with a canvas drawn headless each frame, and both stores at their defaults without listeners,
// saving into a temporary data folder that is emptied before every test.
class DisplayTest : public UITest
{
protected:
    void SetUp() override
    {
        UITest::SetUp();
        for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        {
            std::filesystem::remove_all(entry.path());
        }
        GameData::CurrentData = {};
        PlayerData::CurrentData = {};
        for (Action* event :
             {&GameData::OnPlayerXPChanged, &GameData::OnPlayerLevelChanged, &GameData::OnMoneyChanged,
              &GameData::OnMemoryListAccuracyChanged, &GameData::OnMemoryListResponseTimeChanged,
              &GameData::OnMatchingAccuracyChanged, &GameData::OnMatchingTimingChanged,
              &GameData::OnMoneyAddedChanged, &PlayerData::OnDisplayLanguageChanged})
        {
            event->RemoveAllListeners();
        }
    }

    // Builds a piece of UI as one batch, so every reference is set before any creation step runs, as a
    // template does.
    template <class F> auto Build(F&& inBuild)
    {
        TheScene().BeginBuild();
        auto result = inBuild();
        TheScene().EndBuild();
        return result;
    }

    // Steps frames of inFrame seconds until inDone holds or inMaxFrames passed; the frames stepped.
    int StepUntil(const std::function<bool()>& inDone, int inMaxFrames, float inFrame = FRAME)
    {
        int frames = 0;
        while (!inDone() && frames < inMaxFrames)
        {
            HeadlessDriver::Step(inFrame);
            ++frames;
        }
        return frames;
    }

    static const std::string& Folder()
    {
        static const TempFolder folder("solvenne-displays");
        return folder.Path();
    }
};
