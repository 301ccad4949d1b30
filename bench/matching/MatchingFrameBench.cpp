/*
 * Measures a frame of the matching game on a board reached through the game's own menu, not one
 * put together by hand. The set-up starts the game on an emptied data folder, builds the menu
 * scene, clicks the button of the wanted level, opens the task and steps frames until the round is
 * in play. The search helpers find the parts it has to press or ask. The timed loop then feeds in
 * card clicks and tilt, steps once and flushes the drawing.
 */
#include "app/FrameDrawer.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIStyle.h"
#include "game/common/Constants.h"
#include "game/matching/Card.h"
#include "game/matching/CardSpawner.h"
#include "game/matching/MatchingLevel.h"
#include "game/matching/MatchingLevelDisplay.h"
#include "game/matching/MatchingLevelSelector.h"
#include "game/matching/MatchingManager.h"
#include "scenes/GameStartup.h"
#include "scenes/menu/MenuNavigation.h"
#include "scenes/menu/MenuScene.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
// Searches depth first, the object itself before its children, and returns the first match or
// null. It makes no check of its own for active objects, unlike FindNamed.
template <class T> T* FindComponent(const GameObject& inObject)
{
    if (T* own = inObject.GetComponent<T>())
    {
        return own;
    }
    for (const GameObject* child : inObject.Children())
    {
        if (T* found = FindComponent<T>(*child))
        {
            return found;
        }
    }
    return nullptr;
}

template <class T> T* FindComponent(const Scene& inScene)
{
    for (const GameObject* root : inScene.Roots())
    {
        if (T* found = FindComponent<T>(*root))
        {
            return found;
        }
    }
    return nullptr;
}

GameObject* FindNamed(const GameObject& inObject, const std::string& inName)
{
    // An inactive object of the right name is passed over and the search goes on, so a hidden
    // message is not pressed in place of one on screen.
    if (inObject.Name() == inName && inObject.ActiveInHierarchy())
    {
        return const_cast<GameObject*>(&inObject);
    }
    for (const GameObject* child : inObject.Children())
    {
        if (GameObject* found = FindNamed(*child, inName))
        {
            return found;
        }
    }
    return nullptr;
}

// One frame of play on the largest board in the menu scene, drawn headless at 540 x 960: every few frames a
// card turns up or down, and the phone's tilt keeps changing, so the camera turns every physics step.
void BM_MatchingFrame(benchmark::State& ioState, int inColumns, int inRows)
{
    const int columns = inColumns;
    const int rows = inRows;
    const std::string folder = (std::filesystem::temp_directory_path() / "solvenne-bench-matching").string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Set before the game starts, so that start-up already works on the emptied folder and
    // progress from an earlier run does not carry over.
    DataFolder::SetOverride(folder);
    Engine::Shutdown();
    Input::BeginHeadless();
    auto renderer = Renderer::CreateHeadless(540, 960);
    FrameDrawer drawer(*renderer, UIStyle::BACKGROUND);
    GameStartup::Start(SOLVENNE_ASSET_DIR);
    for (MatchingLevel* level : AssetStore::All<MatchingLevel>())
    {
        // Done before the menu scene is built, so the level displays are made from levels that are
        // already unlocked.
        level->Unlocked = true;
    }
    Engine::SwitchScene(std::make_unique<Scene>(MenuScene::NAME));
    Scene& scene = *Engine::ActiveScene();
    MenuScene::Build(scene);
    HeadlessDriver::RunFor(1.0f);

    auto* selector = FindComponent<MatchingLevelSelector>(scene);
    for (const auto& display : selector->LevelDisplays())
    {
        // GridSize holds columns first: the 6x4 run looks for (6, 4), not (4, 6).
        if (display->GetMatchingLevel()->GridSize == glm::ivec2(columns, rows))
        {
            display->GetButton()->OnClick.Invoke();
        }
    }
    FindComponent<MenuNavigation>(scene)->PlayTask(Constants::TASK_MATCHING);
    auto* manager = FindComponent<MatchingManager>(scene);
    // The limit of 600 steps, 10 seconds of game time at 60 a second, ends the wait if the round
    // never reaches play.
    for (int frame = 0; frame < 600 && manager->RoundState() != MatchingManager::eRoundState::Play; ++frame)
    {
        for (const GameObject* root : scene.Roots())
        {
            // Looked for again in every frame, as a message may come up later; one button per root
            // is pressed each time, so further ones wait for the next frame.
            if (GameObject* gotIt = FindNamed(*root, "Got It"))
            {
                gotIt->GetComponent<Button>()->OnClick.Invoke();
            }
        }
        if (manager->RoundState() == MatchingManager::eRoundState::Preparation)
        {
            manager->PrepareCards();
        }
        HeadlessDriver::Step(1.0f / 60.0f);
    }
    if (manager->RoundState() != MatchingManager::eRoundState::Play)
    {
        ioState.SkipWithError("the board did not reach play");
        return;
    }
    const CardList cards = FindComponent<CardSpawner>(scene)->SpawnedCards();
    HeadlessDriver::RunFor(1.0f);

    int frame = 0;
    for (auto _ : ioState)
    {
        // Pressing the same card again turns it back: the board turns without a judged turn.
        if (frame % 20 == 0)
        {
            // Dividing by 40 while clicking every 20 frames gives each card two clicks in a row:
            // frames 0 and 20 click card 0, frames 40 and 60 card 1. With 24 cards, frame 960 is
            // back at card 0.
            cards[static_cast<std::size_t>((frame / 40) % static_cast<int>(cards.size()))]->OnClick();
        }
        // Sine and cosine move the tilt round a circle of radius 0.4, one turn in about 126
        // frames, so it differs from frame to frame but keeps its strength.
        const float phase = static_cast<float>(frame) * 0.05f;
        Input::InjectTilt(0.4f * std::sin(phase), 0.4f * std::cos(phase));
        HeadlessDriver::Step(1.0f / 60.0f);
        // SDL queues draw commands; flushing here counts their cost in the frame that issued them.
        SDL_RenderFlush(renderer->Handle());
        ++frame;
    }
    Engine::Shutdown();
    std::filesystem::remove_all(folder);
}
BENCHMARK_CAPTURE(BM_MatchingFrame, 6x4, 6, 4)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace
