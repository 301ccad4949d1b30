// Uploads to the research database stand-in, which answers every statement late by a network's round trip:
// 5 ms as on a good link, 50 ms as on a mobile one. The goal: one login and a few round trips per upload
// whatever the number of records, and a time close to the round trips' count times the delay.
#include "ResearchDbProcess.h"
#include "game/research/DataSender.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace
{
// The pre-login and the login message each wait for their answer; the stand-in delays neither.
constexpr int ROUND_TRIPS_PER_LOGIN = 2;

size_t Count(const std::string& inText, const std::string& inPart)
{
    size_t count = 0;
    for (size_t at = inText.find(inPart); at != std::string::npos; at = inText.find(inPart, at + 1))
    {
        ++count;
    }
    return count;
}

DeploymentSettings SettingsFor(const ResearchDbProcess& inServer)
{
    const std::string path = inServer.Folder() + "/deployment.json";
    std::ofstream(path) << nlohmann::json{
        {"server", "127.0.0.1"},
        {"port", inServer.Port()},
        {"login", ResearchDbProcess::LOGIN},
        {"password", ResearchDbProcess::PASSWORD},
        {"encryption", "off"}}.dump();
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    return DeploymentSettings::Load(path);
}

// Records the size of real ones: a pool of 20 words, a board of 12 turns. Like real rounds, no two take the
// same time.
std::vector<MemoryListPacket> MemoryListRecords(int inCount)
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
    packet.Accuracy = 0.875f;
    packet.ResponseTime = 14.2f;
    packet.AverageAccuracy = 0.8f;
    packet.AverageResponseTime = 15.1f;
    packet.WordDisplayRate = 1.0f;
    std::vector<MemoryListPacket> packets(static_cast<size_t>(inCount), packet);
    for (size_t i = 0; i < packets.size(); ++i)
    {
        packets[i].ResponseTime += 0.01f * static_cast<float>(i);
    }
    return packets;
}

std::vector<MatchingPacket> MatchingRecords(int inCount)
{
    MatchingPacket packet;
    packet.GUID = "0123456789abcdef0123456789abcdef";
    packet.ParticipantID = "P-0042";
    packet.Language = "Chinese";
    packet.GridSize = "4x3";
    packet.TimeSpent = 41.5f;
    packet.Accuracy = 0.5f;
    packet.NumOfTurns = 12;
    packet.NumOfCardsToMatch = 2;
    packet.Theme = "水果";
    for (int i = 0; i < 12; ++i)
    {
        packet.Turns.push_back(
            {"1x" + std::to_string(i % 3 + 1) + ", 2x1", i % 2 == 0, 2.5f * static_cast<float>(i)});
    }
    std::vector<MatchingPacket> packets(static_cast<size_t>(inCount), packet);
    for (size_t i = 0; i < packets.size(); ++i)
    {
        packets[i].TimeSpent += 0.01f * static_cast<float>(i);
    }
    return packets;
}

void BM_Upload(benchmark::State& ioState)
{
    const int count = static_cast<int>(ioState.range(0));
    const int delayMs = static_cast<int>(ioState.range(1));
    ResearchDbProcess server({"--delay-ms", std::to_string(delayMs)});
    const DeploymentSettings settings = SettingsFor(server);
    const std::vector<MemoryListPacket> memoryList = MemoryListRecords(count);
    const std::vector<MatchingPacket> matching = MatchingRecords(count);
    for (auto _ : ioState)
    {
        std::string error;
        if (!DataSender::SendDataToDatabase(settings, memoryList, matching, error))
        {
            ioState.SkipWithError(error.c_str());
            break;
        }
    }
    server.Stop();
    const std::string log = server.LogText();
    const double uploads = static_cast<double>(ioState.iterations());
    const double requests = static_cast<double>(Count(log, ": batch: ") + Count(log, ": rpc: ") +
                                                Count(log, "transaction manager"));
    const double logins = static_cast<double>(Count(log, "accepted (TDS"));
    ioState.counters["logins_per_upload"] = logins / uploads;
    ioState.counters["requests_per_upload"] = requests / uploads;
    ioState.counters["round_trips_per_upload"] = (requests + logins * ROUND_TRIPS_PER_LOGIN) / uploads;
    ioState.counters["delay_floor_s"] = requests / uploads * delayMs / 1000.0;
}
} // namespace

// 1,000 records of each task; without a delay, the time is what client and stand-in spend working.
BENCHMARK(BM_Upload)
    ->ArgNames({"records", "delay_ms"})
    ->Args({1000, 0})
    ->Args({1000, 5})
    ->Args({1000, 50})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
