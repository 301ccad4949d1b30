/*
 * Gives the upload tests their common ground: small valid records, settings that point at a local
 * test server, and a way to read back what was stored. Before each test SetUp opens the settings
 * store in the test's folder and clears the database variables, so settings come from what the
 * test itself provides. A test then starts a ResearchDbProcess, passes its settings to the upload
 * through a file or as a loaded object, and compares the rows. The server has to exist before its
 * settings are written, because the port is taken from it.
 */
#pragma once

#include "../profile/RecordFilesFixture.h"
#include "ResearchDbProcess.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SettingsStore.h"
#include "game/research/DeploymentSettings.h"
#include "game/research/MatchingPacket.h"
#include "game/research/MemoryListPacket.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// An empty data folder and settings store, no SOLVENNE_DB_* variables, and helpers for the records, the
// deployment settings and the rows of uploads to the stand-in.
class UploadFixture : public RecordFilesFixture
{
public:
    // Public, so that tables of cases can be built from them.
    static MemoryListPacket MemoryRecord(const std::string& inGUID, const std::string& inShownWord)
    {
        // Sets the older fields and leaves the newer ones unset, so the result also serves as a
        // record from an earlier build.
        MemoryListPacket packet;
        packet.GUID = inGUID;
        packet.ParticipantID = "P-" + inGUID;
        packet.Language = "English";
        packet.WordPool = {inShownWord, "river", "stone"};
        packet.WordsShown = {inShownWord, "river"};
        // "stone" is selected without having been shown, which makes it the one false memory. One
        // of the two selected words is right, in line with the accuracy of 0.5.
        packet.SelectedWords = {inShownWord, "stone"};
        packet.FalseMemoryWords = {"stone"};
        packet.Accuracy = 0.5f;
        packet.ResponseTime = 3.25f;
        packet.AverageAccuracy = 0.75f;
        packet.AverageResponseTime = 4.5f;
        packet.WordDisplayRate = 1.0f;
        return packet;
    }

    static MatchingPacket MatchingRecord(const std::string& inGUID, const std::string& inTheme)
    {
        MatchingPacket packet;
        packet.GUID = inGUID;
        packet.ParticipantID = "P-" + inGUID;
        packet.Language = "Malay";
        packet.GridSize = "2x3";
        packet.TimeSpent = 12.5f;
        packet.Accuracy = 0.5f;
        packet.NumOfTurns = 2;
        packet.NumOfCardsToMatch = 2;
        packet.Theme = inTheme;
        // Two turns to agree with NumOfTurns, one missed and one matched, which fits the accuracy
        // of 0.5. Press details stay unset for the caller to add.
        packet.Turns = {{"1x1, 1x2", false, 1.5f}, {"1x1, 2x1", true, 2.5f}};
        return packet;
    }

protected:
    void SetUp() override
    {
        RecordFilesFixture::SetUp();
        SettingsStore::Open(Folder());
        // Environment variables last as long as the process, so values from the shell or an
        // earlier test would otherwise still be in force.
        for (const char* name : {DeploymentSettings::ENV_SERVER, DeploymentSettings::ENV_PORT,
                                 DeploymentSettings::ENV_DATABASE, DeploymentSettings::ENV_LOGIN,
                                 DeploymentSettings::ENV_PASSWORD, DeploymentSettings::ENV_ENCRYPTION,
                                 DeploymentSettings::ENV_SERVICE, DeploymentSettings::ENV_TOKEN})
        {
            ::unsetenv(name);
        }
    }

    // A settings file for the stand-in, private to its owner.
    static std::string WriteSettingsFile(const ResearchDbProcess& inServer,
                                         const std::string& inPassword = ResearchDbProcess::PASSWORD)
    {
        // The file lies in the server's own folder, so two servers in one test do not overwrite
        // each other's settings. A second call for the same server replaces its file.
        const std::string path = inServer.Folder() + "/deployment.json";
        const nlohmann::json json = {{"server", "127.0.0.1"},
                                     {"port", inServer.Port()},
                                     {"login", ResearchDbProcess::LOGIN},
                                     {"password", inPassword},
                                     {"encryption", "off"}};
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before its permissions change and a reader opens it.
        std::ofstream(path) << json.dump();
        std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_write);
        return path;
    }

    static DeploymentSettings SettingsFor(const ResearchDbProcess& inServer,
                                          const std::string& inPassword = ResearchDbProcess::PASSWORD)
    {
        return DeploymentSettings::Load(WriteSettingsFile(inServer, inPassword));
    }

    // Every row of a table in the order stored; the values are the test's own, so pasting them is harmless.
    static std::vector<DbRow> TableRows(const ResearchDbProcess& inServer, const std::string& inTable)
    {
        return inServer.Rows("SELECT * FROM " + inTable + " ORDER BY rowid");
    }

    // As a member it is constructed before SetUp runs and lasts until the fixture object is
    // destroyed.
    LogCapture _log;
};
