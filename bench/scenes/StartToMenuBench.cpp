#include "app/FrameDrawer.h"
#include "bench/common/BenchGame.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TextFile.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIStyle.h"
#include "game/common/Constants.h"
#include "game/profile/DataLoader.h"
#include "game/profile/DataManager.h"
#include "game/profile/GameData.h"
#include "game/profile/JSONUtils.h"
#include "game/profile/PlayerData.h"
#include "game/research/MatchingPacket.h"
#include "game/research/MemoryListPacket.h"
#include "scenes/GameStartup.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/splash/SplashScene.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int RECORDS = 1000;

// A player who has played a while: a finished first start, progress with full histories, and 1,000 research
// records of each task in their files.
void WriteDataFolder()
{
    BenchGame::UseDataFolder("solvenne-bench-start-");

    Data::Player player;
    player.ParticipantID = "P-0042";
    player.FakeGUID = "0123456789abcdef0123456789abcdef";
    player.Name = "Ana";
    player.Age = 21;
    player.FirstStart = false;
    DataManager::OverwriteJSON(player, Constants::FILE_NAME_PLAYERDATA);

    Data::Game game;
    std::vector<MemoryListPacket> memoryList(RECORDS);
    std::vector<MatchingPacket> matching(RECORDS);
    for (int i = 0; i < RECORDS; ++i)
    {
        game.MemoryListAccuracies.push_back(static_cast<float>(i % 10) / 10.0f);
        game.MemoryListResponseTimes.push_back(2.0f + static_cast<float>(i % 7));
        game.MatchingAccuracies.push_back(static_cast<float>(i % 9) / 9.0f);
        game.MatchingTimings.push_back(10.0f + static_cast<float>(i % 13));
        memoryList[static_cast<std::size_t>(i)].GUID = player.FakeGUID;
        memoryList[static_cast<std::size_t>(i)].ParticipantID = player.ParticipantID;
        memoryList[static_cast<std::size_t>(i)].Language = "English";
        memoryList[static_cast<std::size_t>(i)].WordPool = {"bed",   "rest", "awake", "tired",
                                                            "dream", "wake", "snooze"};
        memoryList[static_cast<std::size_t>(i)].WordsShown = {"bed", "rest", "awake", "tired", "dream"};
        memoryList[static_cast<std::size_t>(i)].SelectedWords = {"bed", "rest", "snooze"};
        matching[static_cast<std::size_t>(i)].GUID = player.FakeGUID;
        matching[static_cast<std::size_t>(i)].ParticipantID = player.ParticipantID;
        matching[static_cast<std::size_t>(i)].GridSize = "4x3";
        matching[static_cast<std::size_t>(i)].Theme = "Fruit";
    }
    DataManager::OverwriteJSON(game, Constants::FILE_NAME_GAMEDATA);
    std::ofstream(DataFolder::Path() + Constants::FILE_NAME_MEMORYLISTPACKET)
        << JSONUtils::ToJSON(memoryList, true);
    std::ofstream(DataFolder::Path() + Constants::FILE_NAME_MATCHINGPACKET)
        << JSONUtils::ToJSON(matching, true);
}

// A later start of the program, headless at the phone size of the program's default, from the loading of the
// game's data to the first drawn frame of the menu. The loading screen's waits (0.1 s, then 1.0 s once the
// menu is ready) pass in long simulated frames, so what is timed is the work: the assets, both stores, the
// splash and its frames, the menu's build and its first drawing.
void BM_StartToMenu(benchmark::State& ioState)
{
    static const bool written = []
    {
        WriteDataFolder();
        return true;
    }();
    (void)written;
    Input::BeginHeadless();
    std::unique_ptr<Renderer> renderer = Renderer::CreateHeadless(540, 960);
    if (!renderer)
    {
        ioState.SkipWithError("no headless renderer");
        return;
    }
    FrameDrawer drawer(*renderer, UIStyle::BACKGROUND);
    bool menuDrawn = false;
    const ListenerToken token = Engine::OnDraw().AddListener(
        [&menuDrawn]
        {
            const Scene* scene = Engine::ActiveScene();
            menuDrawn = menuDrawn || (scene != nullptr && scene->Name() == MenuScene::NAME);
        });
    int frames = 0;
    // Every file written, counted by the last step of each kind of write.
    int writes = 0;
    TextFile::SetFaultInjector(
        [&writes](TextFile::eStep inStep)
        {
            writes += inStep == TextFile::eStep::Rename || inStep == TextFile::eStep::WriteInPlace ? 1 : 0;
            return false;
        });
    for (auto _ : ioState)
    {
        Engine::Shutdown();
        DataLoader::Loaded = false;
        PlayerData::CurrentData = {};
        GameData::CurrentData = {};
        menuDrawn = false;
        GameStartup::Start(SOLVENNE_ASSET_DIR);
        SceneManager::LoadScene(SplashScene::NAME);
        for (int frame = 0; !menuDrawn && frame < 1000; ++frame)
        {
            HeadlessDriver::Step(Time::MAXIMUM_DELTA_TIME);
            ++frames;
        }
        if (!menuDrawn)
        {
            ioState.SkipWithError("the menu was never drawn");
            break;
        }
    }
    Engine::OnDraw().RemoveListener(token);
    Engine::Shutdown();
    DataManager::WaitForSaves();
    TextFile::SetFaultInjector(nullptr);
    ioState.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    ioState.counters["writes"] =
        benchmark::Counter(static_cast<double>(writes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartToMenu)->Unit(benchmark::kMillisecond);
} // namespace
