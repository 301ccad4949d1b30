// "solvenne report" of a data folder with N memory list answers and N boards of 20 turns, 100 of each per
// installation, from reading the record files to writing the whole page. The goal: a median under 1 s for
// 10,000 of each; 100,000 of each shows the peak memory (peak_MB, measured once in a child process) that the
// streamed records leave to the summary.
#include "bench/export/BenchMemory.h"
#include "BenchRecords.h"
#include "tools/research/ReportCommand.h"

#include <benchmark/benchmark.h>
#include <sstream>

namespace
{
void BM_Report(benchmark::State& ioState)
{
    const int count = static_cast<int>(ioState.range(0));
    const std::filesystem::path data = BenchRecords::WriteDataFolder("report", count, 100);
    const std::string page = data.string() + "-report.html";
    const std::vector<std::string> arguments = {"--data-dir", data.string(), "--out", page};
    ioState.counters["input_MB"] = BenchRecords::RecordMegabytes(data);
    ioState.counters["peak_MB"] = BenchMemory::PeakOfChild(
                                      [&]
                                      {
                                          std::ostringstream output, errors;
                                          return ReportCommand::Run(arguments, output, errors);
                                      }) /
                                  1e6;
    for (auto _ : ioState)
    {
        std::ostringstream output, errors;
        if (ReportCommand::Run(arguments, output, errors) != 0)
        {
            ioState.SkipWithError(errors.str().c_str());
            break;
        }
    }
    ioState.counters["records"] = 2.0 * count;
    std::filesystem::remove_all(data);
    std::filesystem::remove(page);
}
} // namespace

BENCHMARK(BM_Report)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
