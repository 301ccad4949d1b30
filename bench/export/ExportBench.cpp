// "solvenne export" of a data folder with N memory list answers and N boards of 20 turns, from reading the
// record files to writing the six tables. The goals: under 0.25 s for 10,000 of each, with a peak memory
// (peak_MB, measured once in a child process) under twice the input (input_MB); 100,000 of each shows that
// memory stays bounded: the records are streamed, so the peak does not grow with the files.
#include "BenchMemory.h"
#include "BenchRecords.h"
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
    // One installation, as a copied data folder holds.
    const std::filesystem::path data = BenchRecords::WriteDataFolder("export", count, count);
    const std::filesystem::path tables = data.string() + "-tables";
    const std::vector<std::string> arguments = {"--data-dir", data.string(), "--out", tables.string()};
    ioState.counters["input_MB"] = BenchRecords::RecordMegabytes(data);
    ioState.counters["peak_MB"] = BenchMemory::PeakOfChild(
                                      [&]
                                      {
                                          std::ostringstream output, errors;
                                          return ExportCommand::Run(arguments, output, errors);
                                      }) /
                                  1e6;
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
    std::filesystem::remove_all(data);
    std::filesystem::remove_all(tables);
}
} // namespace

BENCHMARK(BM_Export)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
