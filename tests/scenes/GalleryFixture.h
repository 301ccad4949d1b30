#pragma once

#include "tests/engine/core/EngineTestFixture.h"

#include "app/FrameDrawer.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIStyle.h"
#include "engine/world/WorldPressRouter.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "scenes/GameStartup.h"
#include "scenes/gallery/GalleryScene.h"
#include "tests/TempFolder.h"

#include <filesystem>
#include <memory>
#include <string>

// The gallery live in a headless engine at the program's default size, drawn every frame as the program draws
// it, with injected input only and its sounds going to a mixer without a device. The game's assets are
// loaded, the profile and progress start empty (English), and the data folder is one of the test process's
// own, since a language change or experience gained saves them.
class GalleryTest : public EngineTest
{
protected:
    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 960;
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override
    {
        DataFolderForTests();
        GameStartup::Start(SOLVENNE_ASSET_DIR);
        PlayerData::CurrentData = {};
        GameData::CurrentData = {};
        EngineTest::SetUp();
        Input::BeginHeadless();
        Input::Reset();
        UIEventSystem::SetFocus(nullptr);
        WorldPressRouter::Install();
        AudioSource::SetOutput(&_mixer);
        _renderer = Renderer::CreateHeadless(WIDTH, HEIGHT);
        ASSERT_NE(_renderer, nullptr);
        _drawer = std::make_unique<FrameDrawer>(*_renderer, UIStyle::BACKGROUND);
        GalleryScene::Build(TheScene());
        Frame();
    }

    void TearDown() override
    {
        EngineTest::TearDown();
        _drawer.reset();
        AudioSource::ClearOutput();
        WorldPressRouter::Uninstall();
        UIEventSystem::SetFocus(nullptr);
        Input::Reset();
        PlayerData::CurrentData = {};
        GameData::CurrentData = {};
    }

    void Frame(int inCount = 1)
    {
        for (int i = 0; i < inCount; ++i)
        {
            HeadlessDriver::Step(FRAME);
        }
    }

    Renderer& TheRenderer() { return *_renderer; }
    AudioMixer& Mixer() { return _mixer; }

private:
    // Fixed for the process, as in the game; removed when the test process ends.
    static void DataFolderForTests() { static const TempFolder folder("solvenne-gallery"); }

    AudioMixer _mixer{48000, 2};
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<FrameDrawer> _drawer;
};
