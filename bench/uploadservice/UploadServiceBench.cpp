// The upload service storing one request of 1,000 records of each task in the research database stand-in:
// the body read and checked, every record checked as `check` does, and the union upload. Goal: under 1 s.
#include "ResearchDbProcess.h"
#include "game/profile/JSONUtils.h"
#include "game/research/MatchingPacket.h"
#include "game/research/MemoryListPacket.h"
#include "tools/research/MemoryListScore.h"
#include "tools/uploadservice/TokenHashes.h"
#include "tools/uploadservice/UploadService.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace
{
constexpr const char* GUID = "0123456789abcdef0123456789abcdef";
constexpr const char* TOKEN = "bench-token";

// Records the size of real ones: a pool of 20 words, a board of 12 turns; no two take the same time.
std::vector<MemoryListPacket> MemoryListRecords(int inCount)
{
    MemoryListPacket packet;
    packet.GUID = GUID;
    packet.ParticipantID = "P-0042";
    packet.Language = "Tamil";
    for (int i = 0; i < 20; ++i)
    {
        packet.WordPool.push_back("சொல்" + std::to_string(i));
    }
    packet.WordsShown.assign(packet.WordPool.begin(), packet.WordPool.begin() + 16);
    packet.SelectedWords.assign(packet.WordPool.begin() + 2, packet.WordPool.begin() + 18);
    packet.FalseMemoryWords = {packet.WordPool[16], packet.WordPool[17]};
    packet.Accuracy = MemoryListScore(packet).Accuracy();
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
    packet.GUID = GUID;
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

ServiceOptions OptionsFor(const ResearchDbProcess& inDatabase)
{
    ServiceOptions options;
    options.Port = 0;
    options.TokensFile = inDatabase.Folder() + "/tokens";
    std::ofstream(options.TokensFile) << TokenHashes::HashOf(TOKEN) << "\n";
    options.DatabaseSettingsFile = inDatabase.Folder() + "/deployment.json";
    std::ofstream(options.DatabaseSettingsFile) << nlohmann::json{
        {"server", "127.0.0.1"},
        {"port", inDatabase.Port()},
        {"login", ResearchDbProcess::LOGIN},
        {"password", ResearchDbProcess::PASSWORD},
        {"encryption", "off"}}.dump();
    std::filesystem::permissions(options.DatabaseSettingsFile,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    options.InstallationRequestsPerMinute = 0;
    options.AddressRequestsPerMinute = 0;
    return options;
}

void BM_UploadService(benchmark::State& ioState)
{
    const int count = static_cast<int>(ioState.range(0));
    ResearchDbProcess database;
    UploadService service(OptionsFor(database));
    service.Start();
    const std::string body =
        nlohmann::json{{"Installation", GUID},
                       {"Records",
                        {{"MemoryListPacketData.json",
                          nlohmann::json::parse(JSONUtils::ToJSON(MemoryListRecords(count), true))},
                         {"MatchingPacketData.json",
                          nlohmann::json::parse(JSONUtils::ToJSON(MatchingRecords(count), true))}}}}
            .dump();
    httplib::Client client("127.0.0.1", service.Port());
    client.set_read_timeout(std::chrono::seconds(60));
    for (auto _ : ioState)
    {
        const httplib::Result result =
            client.Post(UploadService::UPLOAD_PATH, {{"Authorization", std::string("Bearer ") + TOKEN}}, body,
                        "application/json");
        if (!result || result->status != 200)
        {
            ioState.SkipWithError(result ? result->body.c_str() : "no answer");
            break;
        }
    }
    ioState.counters["body_bytes"] = static_cast<double>(body.size());
    service.Stop();
}
} // namespace

BENCHMARK(BM_UploadService)->ArgNames({"records"})->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
