#include "app/FrameDrawer.h"
#include "bench/common/BenchGame.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/SaveQueue.h"
#include "engine/core/Scene.h"
#include "engine/core/TextFile.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIStyle.h"
#include "game/common/Constants.h"
#include "game/profile/DataLoader.h"
#include "game/profile/DataManager.h"
#include "game/profile/GameData.h"
#include "game/research/MatchingPacket.h"
#include "game/research/PacketData.h"
#include "scenes/menu/MenuScene.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr float FRAME = 1.0f / 60.0f;

std::vector<MatchingTurn> Turns()
{
    std::vector<MatchingTurn> turns;
    for (int i = 0; i < 20; ++i)
    {
        turns.push_back({std::to_string(i % 4 + 1) + "x" + std::to_string(i % 5 + 1) + ", 4x5", i % 2 == 0,
                         1.7f * static_cast<float>(i + 1)});
    }
    return turns;
}

// A player with N won boards: N records in the list and N rounds in the progress histories.
void WritePlayedRounds(int inCount)
{
    std::vector<MatchingPacket> boards(static_cast<std::size_t>(inCount));
    Data::Game progress;
    for (MatchingPacket& board : boards)
    {
        board.GUID = "0123456789abcdef0123456789abcdef";
        board.ParticipantID = "P-0042";
        board.GridSize = "5x4";
        board.TimeSpent = 41.5f;
        board.Accuracy = 0.5f;
        board.Turns = Turns();
        progress.MatchingAccuracies.push_back(0.5f);
        progress.MatchingTimings.push_back(41.5f);
        progress.MemoryListAccuracies.push_back(0.75f);
        progress.MemoryListResponseTimes.push_back(12.5f);
    }
    TextFile::WriteAtomically(Constants::FILE_PATH() + Constants::FILE_NAME_MATCHINGPACKET,
                              JSONUtils::ToJSON(boards, true));
    TextFile::WriteAtomically(Constants::FILE_PATH() + Constants::FILE_NAME_GAMEDATA,
                              JSONUtils::RecordToJSON(progress, true));
}

// The frame in which a matching round ends, drawn in the menu scene at 540 x 960: the record is made and
// saved with the statistics and the reward it earns, as the round's end does, with the game's save thread.
// Rounds are minutes apart, so the saves of one are done before the next ends.
void BM_RoundEndFrame(benchmark::State& ioState)
{
    BenchGame::Start();
    WritePlayedRounds(static_cast<int>(ioState.range(0)));
    DataLoader::Loaded = false;
    DataLoader::LoadOnce();
    Engine::Shutdown();
    Input::BeginHeadless();
    auto renderer = Renderer::CreateHeadless(540, 960);
    FrameDrawer drawer(*renderer, UIStyle::BACKGROUND);
    Engine::SwitchScene(std::make_unique<Scene>("Menu"));
    MenuScene::Build(*Engine::ActiveScene());
    for (int i = 0; i < 60; ++i)
    {
        HeadlessDriver::Step(FRAME);
    }
    SaveQueue::RunInBackground(true);
    const std::vector<MatchingTurn> turns = Turns();
    for (auto _ : ioState)
    {
        ioState.PauseTiming();
        DataManager::WaitForSaves();
        ioState.ResumeTiming();
        DataManager::SaveTogether(
            [&]
            {
                PacketData::CreatePacket("5x4", 41.5f, 0.5f, 20, 2, turns, "Fruit", MatchingRound{});
                GameData::AddMatchingAccuracy(0.5f);
                GameData::AddMatchingTiming(41.5f);
                GameData::IncreaseXP(200);
                GameData::AddMoney(100);
                GameData::SetMoneyToAdd(100);
                GameData::RefreshAllScores();
            });
        HeadlessDriver::Step(FRAME);
        SDL_RenderFlush(renderer->Handle());
    }
    DataManager::WaitForSaves();
    SaveQueue::RunInBackground(false);
    Engine::Shutdown();
}
BENCHMARK(BM_RoundEndFrame)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace
