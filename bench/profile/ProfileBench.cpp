/*
 * Times the profile's file work: adding a record to a long list, and loading long progress
 * histories. Each benchmark picks the folder first, writes its starting file, runs the timed calls
 * and deletes the file at the end. The two append benchmarks share the record maker and differ in
 * the state they start from: one continues a list already in use, the other replaces the file
 * before each append. Both wait for the save within the timed part, so the write counts.
 */
#include "engine/core/TextFile.h"
#include "engine/platform/DataFolder.h"
#include "game/common/Constants.h"
#include "game/profile/DataManager.h"
#include "game/profile/GameData.h"
#include "game/research/MemoryListPacket.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// The files go to SOLVENNE_DATA_DIR when it is set, else to a new folder under the temporary folder, so the
// figures include the real cost of syncing to that disk.
void UseBenchFolder()
{
    // Made stays empty when the environment names the folder or none could be created, so the
    // clean-up at process exit removes only a folder created here.
    struct BenchFolder
    {
        std::string Made;
        ~BenchFolder()
        {
            if (!Made.empty())
            {
                std::filesystem::remove_all(Made);
            }
        }
    };
    // A function-local static is initialised once, so later calls, from other benchmarks or
    // repetitions, keep the same folder.
    static const BenchFolder folder = []
    {
        BenchFolder chosen;
        if (std::getenv(DataFolder::ENVIRONMENT_VARIABLE) == nullptr)
        {
            // mkdtemp replaces the six X characters in place, so it needs a writable string, which
            // afterwards holds the real path.
            std::string pattern = (std::filesystem::temp_directory_path() / "solvenne-bench-XXXXXX").string();
            if (::mkdtemp(pattern.data()) != nullptr)
            {
                DataFolder::SetOverride(pattern);
                chosen.Made = pattern;
            }
        }
        DataFolder::Path();
        return chosen;
    }();
}

// A memory list answer as a 20-word round makes it.
MemoryListPacket MakePacket(int inIndex)
{
    MemoryListPacket packet;
    packet.GUID = "3f2b9c1e8a7d4e6f9b0c1d2e3f4a5b6c";
    packet.ParticipantID = "P-0042";
    packet.Nickname = "Ana";
    packet.Age = 34;
    packet.Country = "Malaysia";
    packet.Gender = "Female";
    packet.Language = "English";
    for (int i = 0; i < 20; ++i)
    {
        packet.WordPool.push_back("word" + std::to_string(i));
    }
    packet.WordsShown.assign(packet.WordPool.begin(), packet.WordPool.begin() + 16);
    // Selects word2 to word17, 16 words: 14 of them were shown and the last two were not. The
    // fields below agree with this: word16 and word17 are the false memories, and 14 / 16 is the
    // accuracy of 0.875.
    packet.SelectedWords.assign(packet.WordPool.begin() + 2, packet.WordPool.begin() + 18);
    packet.FalseMemoryWords = {"word16", "word17"};
    packet.Accuracy = 0.875f;
    // The time varies with the index and repeats after 100 records: 12.3456 for index 0 and 100,
    // 111.3456 for index 99.
    packet.ResponseTime = 12.3456f + static_cast<float>(inIndex % 100);
    packet.AverageAccuracy = 0.8123f;
    packet.AverageResponseTime = 14.5f;
    packet.WordDisplayRate = 1.0f;
    return packet;
}

std::string ListOf(int inCount)
{
    std::vector<MemoryListPacket> packets;
    for (int i = 0; i < inCount; ++i)
    {
        packets.push_back(MakePacket(i));
    }
    return JSONUtils::ToJSON(packets, true);
}

// Appends while the game runs: the list was read once and this process wrote it last.
void BM_AppendRecord(benchmark::State& state)
{
    UseBenchFolder();
    const auto count = static_cast<int>(state.range(0));
    // One record short, as the untimed add below completes the count: 9999 + 1 = 10000. That add
    // also takes the first read of the list out of the timing. The list then grows by one record
    // per iteration.
    TextFile::WriteAtomically(Constants::FILE_PATH() + Constants::FILE_NAME_MEMORYLISTPACKET,
                              ListOf(count - 1));
    const MemoryListPacket added = MakePacket(count);
    DataManager::AddToJSON(added, Constants::FILE_NAME_MEMORYLISTPACKET);
    for (auto _ : state)
    {
        DataManager::AddToJSON(added, Constants::FILE_NAME_MEMORYLISTPACKET);
        DataManager::WaitForSaves();
    }
    DataManager::DeleteFile(Constants::FILE_NAME_MEMORYLISTPACKET);
}
BENCHMARK(BM_AppendRecord)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The first append of a process, from the call to the record on disk.
void BM_AppendRecordFirstInProcess(benchmark::State& state)
{
    UseBenchFolder();
    const std::string path = Constants::FILE_PATH() + Constants::FILE_NAME_MEMORYLISTPACKET;
    const std::string list = ListOf(static_cast<int>(state.range(0)));
    const MemoryListPacket added = MakePacket(0);
    for (auto _ : state)
    {
        state.PauseTiming();
        // Written past DataManager and off the clock, so each timed add meets a replaced file of
        // the same length, not the list it saved itself.
        TextFile::WriteAtomically(path, list);
        state.ResumeTiming();
        DataManager::AddToJSON(added, Constants::FILE_NAME_MEMORYLISTPACKET);
        DataManager::WaitForSaves();
    }
    DataManager::DeleteFile(Constants::FILE_NAME_MEMORYLISTPACKET);
}
BENCHMARK(BM_AppendRecordFirstInProcess)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LoadProgress(benchmark::State& state)
{
    UseBenchFolder();
    const auto count = static_cast<std::size_t>(state.range(0));
    Data::Game stored;
    for (std::size_t i = 0; i < count; ++i)
    {
        // Sevenths give the stored numbers long fractions, as measured values have: index 1 stores
        // about 0.142857, 0.047619 and 0.285714, beside an accuracy of 0.01.
        const float value = static_cast<float>(i) / 7.0f;
        stored.MemoryListAccuracies.push_back(static_cast<float>(i % 100) / 100.0f);
        stored.MemoryListResponseTimes.push_back(value);
        stored.MatchingAccuracies.push_back(value / 3.0f);
        stored.MatchingTimings.push_back(value * 2.0f);
    }
    DataManager::OverwriteJSON(stored, Constants::FILE_NAME_GAMEDATA);
    for (auto _ : state)
    {
        state.PauseTiming();
        // Cleared off the clock, so that each load starts from empty histories and not from those
        // the last iteration filled.
        GameData::CurrentData = {};
        state.ResumeTiming();
        GameData::Load();
    }
    DataManager::DeleteFile(Constants::FILE_NAME_GAMEDATA);
}
BENCHMARK(BM_LoadProgress)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace
