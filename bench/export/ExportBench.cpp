// "solvenne export" of a data folder with N memory list answers and N boards of 20 turns, from reading the
// record files to writing the four tables. The goal: under 1 s for 10,000 of each.
#include "engine/core/TextFile.h"
#include "game/profile/JSONUtils.h"
#include "game/research/MatchingPacket.h"
#include "game/research/MemoryListPacket.h"
#include "tools/research/ExportCommand.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace
{
// Records the size of real ones: a Tamil pool of 20 words of which 16 are shown, a 5x4 board of 20 turns.
MemoryListPacket Answer(int inIndex)
{
    MemoryListPacket packet;
    packet.GUID = "0123456789abcdef0123456789abcdef";
    packet.ParticipantID = "P-0042";
    packet.Language = "Tamil";
    for (int i = 0; i < 20; ++i)
    {
        packet.WordPool.push_back("சொல்" + std::to_string(i));
    }
    packet.WordsShown.assign(packet.WordPool.begin(), packet.WordPool.begin() + 16);
    packet.SelectedWords.assign(packet.WordPool.begin() + 2, packet.WordPool.begin() + 18);
    packet.FalseMemoryWords = {packet.WordPool[16], packet.WordPool[17]};
    packet.Accuracy = 0.75f;
    packet.ResponseTime = 10.0f + 0.001f * static_cast<float>(inIndex);
    packet.AverageAccuracy = 0.8f;
    packet.AverageResponseTime = 15.1f;
    packet.WordDisplayRate = 1.0f;
    return packet;
}

MatchingPacket Board(int inIndex)
{
    MatchingPacket packet;
    packet.GUID = "0123456789abcdef0123456789abcdef";
    packet.ParticipantID = "P-0042";
    packet.Language = "Chinese";
    packet.GridSize = "5x4";
    packet.TimeSpent = 41.5f + 0.001f * static_cast<float>(inIndex);
    packet.Accuracy = 0.5f;
    packet.NumOfTurns = 20;
    packet.NumOfCardsToMatch = 2;
    packet.Theme = "水果";
    for (int i = 0; i < 20; ++i)
    {
        packet.Turns.push_back({std::to_string(i % 4 + 1) + "x" + std::to_string(i % 5 + 1) + ", 4x5",
                                i % 2 == 0, 1.7f * static_cast<float>(i + 1)});
    }
    return packet;
}

void BM_Export(benchmark::State& ioState)
{
    const int count = static_cast<int>(ioState.range(0));
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("solvenne-bench-export-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "data");
    std::vector<MemoryListPacket> answers;
    std::vector<MatchingPacket> boards;
    for (int i = 0; i < count; ++i)
    {
        answers.push_back(Answer(i));
        boards.push_back(Board(i));
    }
    TextFile::WriteAtomically((folder / "data/MemoryListPacketData.json").string(),
                              JSONUtils::ToJSON(answers, true));
    TextFile::WriteAtomically((folder / "data/MatchingPacketData.json").string(),
                              JSONUtils::ToJSON(boards, true));
    const std::vector<std::string> arguments = {"--data-dir", (folder / "data").string(), "--out",
                                                (folder / "tables").string()};
    for (auto _ : ioState)
    {
        std::ostringstream output, errors;
        if (ExportCommand::Run(arguments, output, errors) != 0)
        {
            ioState.SkipWithError(errors.str().c_str());
            break;
        }
    }
    ioState.counters["records"] = 2.0 * count;
    std::filesystem::remove_all(folder);
}
} // namespace

BENCHMARK(BM_Export)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
