// "solvenne check" of a data folder with N memory list answers and N boards of 20 turns, 100 of each per
// installation. The goal: a peak memory (peak_MB, measured once in a child process) of a few read batches,
// whatever the files' size, since each file is checked as it is read and nothing of it is kept.
#include "bench/export/BenchMemory.h"
#include "BenchRecords.h"
#include "tools/research/CheckCommand.h"

#include <benchmark/benchmark.h>
#include <sstream>

namespace
{
void BM_Check(benchmark::State& ioState)
{
    const int count = static_cast<int>(ioState.range(0));
    const std::filesystem::path data = BenchRecords::WriteDataFolder("check", count, 100);
    const std::vector<std::string> arguments = {"--data-dir", data.string()};
    ioState.counters["input_MB"] = BenchRecords::RecordMegabytes(data);
    ioState.counters["peak_MB"] = BenchMemory::PeakOfChild(
                                      [&]
                                      {
                                          std::ostringstream output, errors;
                                          return CheckCommand::Run(arguments, output, errors);
                                      }) /
                                  1e6;
    for (auto _ : ioState)
    {
        std::ostringstream output, errors;
        if (CheckCommand::Run(arguments, output, errors) > CheckCommand::INCONSISTENT)
        {
            ioState.SkipWithError(errors.str().c_str());
            break;
        }
    }
    ioState.counters["records"] = 2.0 * count;
    std::filesystem::remove_all(data);
}
} // namespace

BENCHMARK(BM_Check)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
