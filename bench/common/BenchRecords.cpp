#include "BenchRecords.h"

#include <string>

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
        packet.Turns.push_back({std::to_string(i % 4 + 1) + "x" + std::to_string(i % 5 + 1) + ", 4x5",
                                i % 2 == 0, 1.7f * static_cast<float>(i + 1)});
    }
    return packet;
}
