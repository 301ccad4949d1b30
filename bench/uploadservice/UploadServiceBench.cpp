// The upload service storing one request of 1,000 records of each task in the research database stand-in:
// the body read and checked, every record checked as `check` does, and the union upload. Goal: under 1 s.
#include "BenchRecords.h"
#include "ResearchDbProcess.h"
#include "game/profile/JSONUtils.h"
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
constexpr const char* GUID = "0123456789abcdef0123456789abcdef"; // the records' own
constexpr const char* TOKEN = "bench-token";

// Record is deduced from inMake, so Answer and Board each give a vector of their own record type.
// The maker receives the indices 0 to inCount - 1.
template <class Record> std::vector<Record> Records(int inCount, Record (*inMake)(int))
{
    std::vector<Record> records;
    for (int i = 0; i < inCount; ++i)
    {
        records.push_back(inMake(i));
    }
    return records;
}

ServiceOptions OptionsFor(const ResearchDbProcess& inDatabase)
{
    ServiceOptions options;
    // Port 0 lets the system pick a free port, so the client has to take the real one from
    // service.Port() after Start.
    options.Port = 0;
    options.TokensFile = inDatabase.Folder() + "/tokens";
    // The file gets the token's hash, while the client sends the token itself. The temporary
    // stream closes at the end of the statement, so the line is written out before the service is
    // constructed.
    std::ofstream(options.TokensFile) << TokenHashes::HashOf(TOKEN) << "\n";
    options.DatabaseSettingsFile = inDatabase.Folder() + "/deployment.json";
    std::ofstream(options.DatabaseSettingsFile) << nlohmann::json{
        {"server", "127.0.0.1"},
        {"port", inDatabase.Port()},
        {"login", ResearchDbProcess::LOGIN},
        {"password", ResearchDbProcess::PASSWORD},
        {"encryption", "off"}}.dump();
    // The file holds the database login, so only its owner may read or write it.
    std::filesystem::permissions(options.DatabaseSettingsFile,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Every iteration posts the same GUID from the same address, so a per-minute limit would count
    // the loop's own requests.
    options.InstallationRequestsPerMinute = 0;
    options.AddressRequestsPerMinute = 0;
    return options;
}

void BM_UploadService(benchmark::State& ioState)
{
    const int count = static_cast<int>(ioState.range(0));
    // Declared before the service because OptionsFor needs its port and folder; it is therefore
    // also destroyed after the service.
    ResearchDbProcess database;
    UploadService service(OptionsFor(database));
    service.Start();
    // Built once, outside the timed loop. The output of ToJSON is parsed again so that the records
    // nest as JSON values instead of as one quoted string.
    const std::string body =
        nlohmann::json{
            {"Installation", GUID},
            {"Records",
             {{"MemoryListPacketData.json",
               nlohmann::json::parse(JSONUtils::ToJSON(Records(count, &BenchRecords::Answer), true))},
              {"MatchingPacketData.json",
               nlohmann::json::parse(JSONUtils::ToJSON(Records(count, &BenchRecords::Board), true))}}}}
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
            // SkipWithError does not leave the loop by itself, so the break has to follow.
            ioState.SkipWithError(result ? result->body.c_str() : "no answer");
            break;
        }
    }
    ioState.counters["body_bytes"] = static_cast<double>(body.size());
    service.Stop();
}
} // namespace

BENCHMARK(BM_UploadService)->ArgNames({"records"})->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
