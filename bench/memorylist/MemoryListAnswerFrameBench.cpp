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
#include "game/common/Constants.h"
#include "game/memorylist/MemoryListManager.h"
#include "game/memorylist/OldNewTest.h"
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

// One frame, drawn through to the renderer's end.
void MeasuredFrame(Renderer& ioRenderer)
{
    HeadlessDriver::Step(FRAME);
    SDL_RenderFlush(ioRenderer.Handle());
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

// The menu scene with Tamil on screen, after a list's words: its test is on screen.
Scene& PlayAList()
{
    PlayerData::SetDisplayLanguage(eLanguage::Tamil);
    PlayerData::SetGameLanguage(eLanguage::Tamil);
    Engine::SwitchScene(std::make_unique<Scene>("Menu"));
    Scene& scene = *Engine::ActiveScene();
    MenuScene::Build(scene);
    Step(60);
    scene.Find("Menu")->GetComponent<MenuNavigation>()->PlayTask(Constants::TASK_MEMORYLIST);
    Step(30);
    for (GameObject* message : scene.Find("Notifications/Container")->Children())
    {
        if (GameObject* gotIt = message->ActiveSelf() ? message->FindChild("Got It") : nullptr)
        {
            gotIt->GetComponent<Button>()->OnClick.Invoke();
        }
    }
    Step(60 * 15);
    return scene;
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
    Scene& scene = PlayAList();
    // The list's options in place of the shipped sixteen, all faded in.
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
        MeasuredFrame(*renderer);
    }
    Engine::Shutdown();
}
BENCHMARK(BM_MemoryListAnswerFrame)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same in a study's word-by-word test: one of the twenty long words centred, a press every few frames
// moving on through "Seen", the rating and "Remember", to the next word.
void BM_MemoryListAnswerFrameOldNew(benchmark::State& ioState)
{
    BenchGame::Start();
    // After the multi-select's runs, which the study must not change; the last study loaded is in force.
    static const bool studyLoaded = []
    {
        AssetStore::LoadText("bench-study.json", R"({"Study": [{"id": "Bench-OldNew", "Version": 1,
            "SettingsLocked": true, "TestMode": "old-new", "Confidence": true, "RememberKnow": true,
            "CleanCut": true}]})");
        return true;
    }();
    (void)studyLoaded;
    Engine::Shutdown();
    Input::BeginHeadless();
    auto renderer = Renderer::CreateHeadless(540, 960);
    FrameDrawer drawer(*renderer, UIStyle::BACKGROUND);
    Scene& scene = PlayAList();
    GameObject* task = scene.Find("Menu/Panels/MemoryList/Task");
    auto* spawner = task->GetComponent<OptionSpawner>();
    auto* manager = task->GetComponent<MemoryListManager>();
    auto* test = scene.Find("Menu/Panels/MemoryList/Overlays/Test Stage/Test")->GetComponent<OldNewTest>();
    spawner->SpawnOptions(LongWords());
    // The test begins again over the long words.
    manager->OnFinishedDisplayingWords.Invoke();
    Step(2);
    if (!test->IsRunning() || test->WordCount() != OPTIONS)
    {
        ioState.SkipWithError("the test does not run over twenty words");
        return;
    }
    int frame = 0;
    for (auto _ : ioState)
    {
        if (frame % FRAMES_PER_PICK == 0)
        {
            // Never the last word's answer, which would confirm the test and end it.
            if (test->WordIndex() + 1 >= test->WordCount())
            {
                manager->OnFinishedDisplayingWords.Invoke();
            }
            switch (test->Question())
            {
            case OldNewTest::eQuestion::SeenOrNot:
                test->AnswerSeen(true);
                break;
            case OldNewTest::eQuestion::Confidence:
                test->AnswerConfidence(3);
                break;
            case OldNewTest::eQuestion::RememberKnow:
                test->AnswerRememberKnow(true);
                break;
            }
        }
        ++frame;
        MeasuredFrame(*renderer);
    }
    Engine::Shutdown();
}
BENCHMARK(BM_MemoryListAnswerFrameOldNew)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace
