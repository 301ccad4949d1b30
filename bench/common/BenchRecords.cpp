/*
 * Builds memory list and matching records and writes them as the two JSON files of a data folder.
 * Answer and Board fill a record from its index alone, and WriteDataFolder then replaces the ids
 * so that the records spread over installations.
 */
#include "BenchRecords.h"

#include "engine/core/TextFile.h"
#include "game/profile/JSONUtils.h"

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

MemoryListPacket BenchRecords::Answer(int inIndex)
{
    MemoryListPacket packet;
    packet.GUID = "0123456789abcdef0123456789abcdef";
    packet.ParticipantID = "P-0042";
    packet.Language = "Tamil";
    for (int i = 0; i < 20; ++i)
    {
        packet.WordPool.push_back("சொல்" + std::to_string(i));
    }
    // Words 0 to 15 are shown and 2 to 17 selected, so 14 selected words were shown and words 16
    // and 17 were not.
    packet.WordsShown.assign(packet.WordPool.begin(), packet.WordPool.begin() + 16);
    packet.SelectedWords.assign(packet.WordPool.begin() + 2, packet.WordPool.begin() + 18);
    packet.FalseMemoryWords = {packet.WordPool[16], packet.WordPool[17]};
    packet.Accuracy = 0.75f;
    packet.ResponseTime = 10.0f + 0.001f * static_cast<float>(inIndex);
    packet.AverageAccuracy = 0.8f;
    packet.AverageResponseTime = 15.1f;
    packet.WordDisplayRate = 1.0f;
    return packet;
}

MatchingPacket BenchRecords::Board(int inIndex)
{
    MatchingPacket packet;
    packet.GUID = "0123456789abcdef0123456789abcdef";
    packet.ParticipantID = "P-0042";
    packet.Language = "Chinese";
    packet.GridSize = "5x4";
    packet.TimeSpent = 41.5f + 0.001f * static_cast<float>(inIndex);
    packet.Accuracy = 0.5f;
    packet.NumOfTurns = 20;
    packet.NumOfCardsToMatch = 2;
    packet.Theme = "水果";
    for (int i = 0; i < 20; ++i)
    {
        // For i = 7 this gives "4x3, 4x5", false and 13.6. Even turns carry true, 10 of the 20, in
        // line with the accuracy of 0.5.
        packet.Turns.push_back({std::to_string(i % 4 + 1) + "x" + std::to_string(i % 5 + 1) + ", 4x5",
                                i % 2 == 0, 1.7f * static_cast<float>(i + 1)});
    }
    return packet;
}

// The caller has to remove the folder. inPerInstallation must not be zero, as the index is divided
// by it.
std::filesystem::path BenchRecords::WriteDataFolder(const std::string& inName, int inCount, int inPerInstallation)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("solvenne-bench-" + inName + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::vector<MemoryListPacket> answers;
    std::vector<MatchingPacket> boards;
    for (int i = 0; i < inCount; ++i)
    {
        answers.push_back(Answer(i));
        boards.push_back(Board(i));
        // With 100 per installation, records 0 to 99 get installation 0 and record 250 gets 2.
        const int installation = i / inPerInstallation;
        // Room for 32 hex digits and the terminating zero.
        char guid[33];
        std::snprintf(guid, sizeof guid, "%032x", installation);
        answers.back().GUID = boards.back().GUID = guid;
        answers.back().ParticipantID = boards.back().ParticipantID = "P-" + std::to_string(installation);
    }
    TextFile::WriteAtomically((folder / "MemoryListPacketData.json").string(), JSONUtils::ToJSON(answers, true));
    TextFile::WriteAtomically((folder / "MatchingPacketData.json").string(), JSONUtils::ToJSON(boards, true));
    return folder;
}

double BenchRecords::RecordMegabytes(const std::filesystem::path& inFolder)
{
    // Counts a megabyte as a million bytes; file_size throws if either file is missing.
    return static_cast<double>(std::filesystem::file_size(inFolder / "MemoryListPacketData.json") +
                               std::filesystem::file_size(inFolder / "MatchingPacketData.json")) /
           1e6;
}
