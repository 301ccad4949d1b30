#pragma once

#include "engine/core/TextFile.h"
#include "game/profile/JSONUtils.h"
#include "game/research/MatchingPacket.h"
#include "game/research/MemoryListPacket.h"
#include "tools/research/RecordFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

// The record files of a small pilot: two installations, each a copied data folder ("phone-a": two memory list
// answers, one with a false word, and a 2x2 board with a wrong turn; "phone-b": a Tamil answer and a 3x3
// board with an empty card), and a memory list file cut off in the middle ("damaged").
class PilotFixture : public ::testing::Test
{
protected:
    static std::string Pilot(const std::string& inPart = "")
    {
        return std::string(SOLVENNE_SOURCE_DIR) + "/tests/tools/research/fixtures/pilot" +
               (inPart.empty() ? "" : "/" + inPart);
    }

    static std::string Damaged() { return Pilot("damaged/MemoryListPacketData.json"); }

    static RecordFile Read(const std::string& inPart) { return RecordFile::Read(Pilot(inPart)); }

    // A fresh, empty folder for the test's output.
    std::string OutputFolder(const std::string& inName)
    {
        const std::filesystem::path folder = _temporary / inName;
        std::filesystem::create_directories(folder);
        return folder.string();
    }

    // A folder holding the given records as the game writes them.
    std::string Folder(const std::string& inName, const std::vector<MemoryListPacket>& inMemoryList,
                       const std::vector<MatchingPacket>& inMatching)
    {
        const std::string folder = OutputFolder(inName);
        TextFile::WriteAtomically(folder + "/MemoryListPacketData.json",
                                  JSONUtils::ToJSON(inMemoryList, true));
        TextFile::WriteAtomically(folder + "/MatchingPacketData.json", JSONUtils::ToJSON(inMatching, true));
        return folder;
    }

    void SetUp() override
    {
        _temporary = std::filesystem::temp_directory_path() /
                     ("solvenne-tools-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_temporary);
    }

    void TearDown() override { std::filesystem::remove_all(_temporary); }

    std::filesystem::path _temporary;
};
