#include "app/FrameDrawer.h"
#include "bench/common/BenchGame.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIStyle.h"
#include "game/memorylist/Option.h"
#include "game/memorylist/OptionSpawner.h"
#include "game/profile/PlayerData.h"
#include "game/taskassets/WordPool.h"
#include "scenes/menu/MenuNavigation.h"
#include "scenes/menu/MenuScene.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr float FRAME = 1.0f / 60.0f;
constexpr int OPTIONS = 20;
// A pick every few frames keeps a pick's colour blend running in every measured frame.
constexpr int FRAMES_PER_PICK = 4;

void Step(int inFrames)
{
    for (int i = 0; i < inFrames; ++i)
    {
        HeadlessDriver::Step(FRAME);
    }
}

// The longest words the game shows: twenty Tamil words of two lists.
std::vector<std::string> LongWords()
{
    std::vector<std::string> words;
    for (const char* id : {"Tamil_Doctor", "Tamil_School"})
    {
        WordPool& pool = AssetStore::Get<WordPool>(id);
        pool.Initialize(1.0f, false, 10);
        words.insert(words.end(), pool.AllWords().begin(), pool.AllWords().end());
    }
    return words;
}

// One frame of the answer stage in the menu scene, Tamil on screen: twenty options, one of them blending
// into its picked (or unpicked) colour, drawn at 540 x 960.
void BM_MemoryListAnswerFrame(benchmark::State& ioState)
{
    BenchGame::Start();
    Engine::Shutdown();
    Input::BeginHeadless();
    auto renderer = Renderer::CreateHeadless(540, 960);
    FrameDrawer drawer(*renderer, UIStyle::BACKGROUND);
    PlayerData::SetDisplayLanguage(eLanguage::Tamil);
    PlayerData::SetGameLanguage(eLanguage::Tamil);
    Engine::SwitchScene(std::make_unique<Scene>("Menu"));
    Scene& scene = *Engine::ActiveScene();
    MenuScene::Build(scene);
    Step(60);
    scene.Find("Menu")->GetComponent<MenuNavigation>()->PlayMemoryList();
    Step(30);
    for (GameObject* message : scene.Find("Notifications/Container")->Children())
    {
        if (GameObject* gotIt = message->ActiveSelf() ? message->FindChild("Got It") : nullptr)
        {
            gotIt->GetComponent<Button>()->OnClick.Invoke();
        }
    }
    // The list's words, then its options in place of the shipped sixteen, all faded in.
    Step(60 * 15);
    auto* spawner = scene.Find("Menu/Panels/MemoryList/Task")->GetComponent<OptionSpawner>();
    spawner->SpawnOptions(LongWords());
    Step(60 * 3);
    const std::vector<Option*> options = spawner->ResponseOptions();
    if (options.size() != OPTIONS)
    {
        ioState.SkipWithError("the answer stage does not hold twenty options");
        return;
    }
    int frame = 0;
    for (auto _ : ioState)
    {
        if (frame % FRAMES_PER_PICK == 0)
        {
            Option* option = options[static_cast<std::size_t>(frame / FRAMES_PER_PICK) % options.size()];
            option->GetGameObject().GetComponent<Button>()->OnClick.Invoke();
        }
        ++frame;
        HeadlessDriver::Step(FRAME);
        SDL_RenderFlush(renderer->Handle());
    }
    Engine::Shutdown();
}
BENCHMARK(BM_MemoryListAnswerFrame)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace
