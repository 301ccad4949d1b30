#pragma once

#include "game/profile/JSONUtils.h"
#include "game/research/RecordTypes.h"
#include "game/research/ServiceRecordSender.h"
#include "game/research/UploadRecords.h"
#include "tests/game/research/UploadFixture.h"
#include "tools/research/MemoryListScore.h"
#include "tools/uploadservice/TokenHashes.h"
#include "tools/uploadservice/UploadService.h"

#include <fstream>
#include <httplib.h>
#include <memory>
#include <string>
#include <vector>

// The research database stand-in with the upload service in front of it, on loopback ports of their own, and
// records that pass the checks; over any fixture of the uploads.
template <class Base> class UploadServiceFixtureOver : public Base
{
public:
    static constexpr const char* TOKEN = "study-token-1";
    static constexpr const char* OTHER_TOKEN = "study-token-2";

    // Installation identifiers as the game makes them: 32 hexadecimal digits.
    static std::string Installation(int inNumber)
    {
        std::string digits = std::to_string(inNumber);
        return std::string(32 - digits.size(), 'a') + digits;
    }

    // A record of the installation that `check` finds sound; inWord tells records apart.
    static MemoryListPacket SoundMemoryRecord(const std::string& inGUID, const std::string& inWord)
    {
        MemoryListPacket record = Base::MemoryRecord(inGUID, inWord);
        record.Accuracy = MemoryListScore(record).Accuracy();
        return record;
    }

    static MatchingPacket SoundMatchingRecord(const std::string& inGUID, const std::string& inTheme)
    {
        return Base::MatchingRecord(inGUID, inTheme);
    }

    // A request body as the game makes it from these records.
    static std::string Body(const std::vector<MemoryListPacket>& inMemoryList,
                            const std::vector<MatchingPacket>& inMatching = {})
    {
        UploadRecords records;
        for (const RecordType& type : RecordTypes::All())
        {
            const bool memoryList = type.FileName == Constants::FILE_NAME_MEMORYLISTPACKET;
            const std::string text =
                memoryList ? (inMemoryList.empty() ? "" : JSONUtils::ToJSON(inMemoryList, true))
                : type.FileName == Constants::FILE_NAME_MATCHINGPACKET && !inMatching.empty()
                    ? JSONUtils::ToJSON(inMatching, true)
                    : "";
            records.Files.push_back({{type.Table, type.FileName,
                                      text.empty() ? std::vector<ResearchRow>{} : type.RowsFromText(text)},
                                     text});
        }
        return ServiceRecordSender::Body(records);
    }

protected:
    void SetUp() override
    {
        Base::SetUp();
        _database = std::make_unique<ResearchDbProcess>(_databaseArguments);
        _options.Port = 0;
        _options.TokensFile = _database->Folder() + "/tokens";
        _options.DatabaseSettingsFile = Base::WriteSettingsFile(*_database);
        _options.Threads = 8;
        // The stand-in runs one transaction at a time: more uploads at once would only wait on its lock,
        // within the statements' time limit.
        _options.DatabaseConnections = 1;
        _options.InstallationRequestsPerMinute = 0;
        _options.AddressRequestsPerMinute = 0;
        WriteTokens({TOKEN, OTHER_TOKEN});
    }

    void TearDown() override
    {
        _service.reset();
        _database.reset();
        Base::TearDown();
    }

    void WriteTokens(const std::vector<std::string>& inTokens) const
    {
        std::ofstream file(_options.TokensFile);
        file << "# hashes of the study's upload tokens\n";
        for (const std::string& token : inTokens)
        {
            file << TokenHashes::HashOf(token) << " study\n";
        }
    }

    UploadService& StartService()
    {
        _service = std::make_unique<UploadService>(_options);
        _service->Start();
        return *_service;
    }

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_service->Port()); }

    httplib::Result Post(const std::string& inBody, const std::string& inToken = TOKEN,
                         const char* inPath = UploadService::UPLOAD_PATH) const
    {
        httplib::Client client(BaseUrl());
        httplib::Headers headers;
        if (!inToken.empty())
        {
            headers.emplace("Authorization", "Bearer " + inToken);
        }
        return client.Post(inPath, headers, inBody, "application/json");
    }

    // The game's deployment settings naming this service.
    std::string WriteServiceSettingsFile(const std::string& inToken = TOKEN) const
    {
        return WriteServiceSettingsFileFor(BaseUrl(), inToken);
    }

    // The same naming a service at inUrl.
    std::string WriteServiceSettingsFileFor(const std::string& inUrl,
                                            const std::string& inToken = TOKEN) const
    {
        const std::string path = _database->Folder() + "/service.json";
        std::ofstream(path) << nlohmann::json{{"service", inUrl}, {"token", inToken}}.dump();
        return path;
    }

    size_t RowCount(const std::string& inTable) const { return Base::TableRows(*_database, inTable).size(); }

    ServiceOptions _options;
    // The stand-in's further tables ("--table", declaration), set before SetUp.
    std::vector<std::string> _databaseArguments;
    std::unique_ptr<ResearchDbProcess> _database;
    std::unique_ptr<UploadService> _service;
};

using UploadServiceFixture = UploadServiceFixtureOver<UploadFixture>;
