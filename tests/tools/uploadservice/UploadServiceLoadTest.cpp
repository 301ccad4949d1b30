// Many installations sending at once, each request twice, as phones that retry do.
#include "UploadServiceFixture.h"
#include "UploadServiceProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <mutex>
#include <thread>

namespace
{
constexpr int INSTALLATIONS = 100;
constexpr int RECORDS_PER_REQUEST = 10;
// The service's threads hold at most one body each, and a body here is some 10 kB: a peak anywhere near this
// (which leaves room for the sanitizers' own memory) would mean that it keeps what it has taken in.
constexpr size_t PEAK_LIMIT_KB = 256 * 1024;

class UploadServiceLoadTest : public UploadServiceFixture
{
};
} // namespace

TEST_F(UploadServiceLoadTest, TwoHundredConcurrentRequestsStoreEveryRowOnceInBoundedMemory)
{
    // Its own process, so that its memory is its own and not the clients'.
    UploadServiceProcess service(UPLOADSERVICE_BINARY, _options, _database->Folder());
    std::vector<std::string> bodies;
    for (int installation = 0; installation < INSTALLATIONS; ++installation)
    {
        std::vector<MemoryListPacket> records;
        for (int i = 0; i < RECORDS_PER_REQUEST; ++i)
        {
            records.push_back(SoundMemoryRecord(Installation(installation), "word" + std::to_string(i)));
        }
        bodies.push_back(Body(records));
    }

    std::mutex outcomesMutex;
    std::map<std::string, int> outcomes; // status, or the client's error
    std::vector<std::thread> clients;
    for (int request = 0; request < 2 * INSTALLATIONS; ++request)
    {
        clients.emplace_back(
            [&, request]
            {
                httplib::Client client("127.0.0.1", service.Port());
                // Two hundred at once wait in the service's queue; the sanitizers make each one slow.
                client.set_read_timeout(std::chrono::seconds(120));
                const httplib::Result result = client.Post(
                    UploadService::UPLOAD_PATH, {{"Authorization", std::string("Bearer ") + TOKEN}},
                    bodies[request % INSTALLATIONS], "application/json");
                std::lock_guard lock(outcomesMutex);
                ++outcomes[result ? std::to_string(result->status) : httplib::to_string(result.error())];
            });
    }
    for (std::thread& client : clients)
    {
        client.join();
    }

    EXPECT_EQ(outcomes, (std::map<std::string, int>{{"200", 2 * INSTALLATIONS}})) << service.LogText();
    std::map<std::pair<std::string, std::string>, int> copies;
    for (const DbRow& row : TableRows(*_database, "WordMemoryData"))
    {
        ++copies[{row[0].value_or(""), row[3].value_or("")}];
    }
    EXPECT_EQ(copies.size(), static_cast<size_t>(INSTALLATIONS * RECORDS_PER_REQUEST));
    for (const auto& [row, count] : copies)
    {
        EXPECT_EQ(count, 1) << row.first << " " << row.second;
    }
    const size_t peak = service.PeakResidentKilobytes();
    RecordProperty("PeakResidentKilobytes", std::to_string(peak));
    EXPECT_LT(peak, PEAK_LIMIT_KB);
}
