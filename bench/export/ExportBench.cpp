// "solvenne export" of a data folder with N memory list answers and N boards of 20 turns, from reading the
// record files to writing the four tables. The goal: under 1 s for 10,000 of each.
#include "BenchRecords.h"
#include "engine/core/TextFile.h"
#include "game/profile/JSONUtils.h"
#include "tools/research/ExportCommand.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace
{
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
        answers.push_back(BenchRecords::Answer(i));
        boards.push_back(BenchRecords::Board(i));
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
