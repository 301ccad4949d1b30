#pragma once

#include "tests/game/screens/ScreensFixture.h"

#include "engine/core/Time.h"
#include "game/screens/UIPanel.h"
#include "scenes/menu/MenuScene.h"

#include <string>

// The menu scene built into a live headless engine with the game's assets, English and an empty profile.
class MenuTest : public ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        Time::SetTimeScale(1.0f);
        MenuScene::Build(TheScene());
        RunFor(1.0f);
    }

    void TearDown() override
    {
        ScreensTest::TearDown();
        Time::SetTimeScale(1.0f);
    }

    UIPanel* PanelOf(const std::string& inName)
    {
        GameObject* object = Object(std::string("Menu/Panels/") + inName);
        return object != nullptr ? object->GetComponent<UIPanel>() : nullptr;
    }

    bool IsOpen(const std::string& inName)
    {
        UIPanel* panel = PanelOf(inName);
        return panel != nullptr && panel->Opened();
    }
};
