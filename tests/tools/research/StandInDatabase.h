#pragma once

#include "ResearchDbProcess.h"
#include "tools/research/UploadCommand.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

// The research database stand-in as the tools' tests use it: a settings file that names it, and uploads of
// data folders through "solvenne upload".
class StandInDatabase
{
public:
    // A settings file for the stand-in, private to its owner, as "solvenne upload" wants it.
    static std::string SettingsFile(const ResearchDbProcess& inServer)
    {
        const std::string path = inServer.Folder() + "/deployment.json";
        std::ofstream(path) << nlohmann::json{
            {"server", "127.0.0.1"},
            {"port", inServer.Port()},
            {"login", ResearchDbProcess::LOGIN},
            {"password", ResearchDbProcess::PASSWORD},
            {"encryption", "off"}}.dump();
        std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_write);
        return path;
    }

    static void Upload(const std::string& inFolder, const std::string& inSettings)
    {
        std::ostringstream output, errors;
        ASSERT_EQ(RunUploadCommand({"--data-dir", inFolder, "--db-config", inSettings}, output, errors), 0)
            << errors.str();
    }
};
