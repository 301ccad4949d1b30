#include "PacketData.h"

#include "DataPacketUtils.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "game/common/Constants.h"
#include "game/profile/DataManager.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/taskassets/DisplaySettings.h"
#include "game/taskassets/Study.h"

#include <algorithm>

namespace
{
// Every packet joins the profile of the moment it is made, so that each record can be read on its own.
template <class Packet> void FillFromProfile(Packet& outPacket)
{
    const Data::Player& profile = PlayerData::CurrentData;
    outPacket.GUID = profile.FakeGUID;
    outPacket.ParticipantID = profile.ParticipantID;
    outPacket.Nickname = profile.Name;
    outPacket.Age = profile.Age;
    outPacket.Country = profile.Country;
    outPacket.Gender = EnumName(profile.Gender);
    outPacket.Language = EnumName(profile.DisplayLanguage);
}

template <class Packet> void FillFromStudy(Packet& outPacket)
{
    if (const Study* study = Study::Current())
    {
        outPacket.StudyId = study->Id();
        outPacket.StudyVersion = study->Version;
    }
}

template <class Packet> std::vector<Packet> Unsent(const char* inFileName)
{
    std::vector<Packet> packets =
        DataManager::GetObjectsFromJSON<Packet>(inFileName).value_or(std::vector<Packet>{});
    std::erase_if(packets, [](const Packet& inPacket) { return inPacket.Sent; });
    return packets;
}
} // namespace

template <class Packet> void PacketData::Keep(const Packet& inPacket, const char* inFileName)
{
    DataManager::AddToJSON(inPacket, inFileName);
    if (!DataFolder::IsWritable())
    {
        ++_roundsNotKept;
    }
}

void PacketData::CreatePacket(std::vector<std::string> inWordPool, std::vector<std::string> inWordsShown,
                              std::vector<std::string> inSelectedWords,
                              std::vector<std::string> inFalseMemoryWords, float inAccuracy,
                              float inResponseTime, const DisplaySettings& inDisplaySettings,
                              std::string inCriticalWord)
{
    MemoryListPacket packet;
    FillFromProfile(packet);
    FillFromStudy(packet);
    packet.WordPool = std::move(inWordPool);
    packet.WordsShown = std::move(inWordsShown);
    packet.SelectedWords = std::move(inSelectedWords);
    packet.FalseMemoryWords = std::move(inFalseMemoryWords);
    packet.Accuracy = inAccuracy;
    packet.ResponseTime = inResponseTime;
    packet.AverageAccuracy = GameData::GetAverageMemoryListAccuracy();
    packet.AverageResponseTime = GameData::GetAverageMemoryListResponseTime();
    packet.WordDisplayRate = inDisplaySettings.WordDisplayRate;
    packet.Cheats = inDisplaySettings.Cheats;
    packet.Sent = false;
    packet.CriticalWordPicked =
        !inCriticalWord.empty() && std::find(packet.SelectedWords.begin(), packet.SelectedWords.end(),
                                             inCriticalWord) != packet.SelectedWords.end();
    packet.CriticalWord = std::move(inCriticalWord);
    Keep(packet, Constants::FILE_NAME_MEMORYLISTPACKET);
    Log::Info("MemoryListPacket created: " + DataPacketUtils::ToString(packet));
}

void PacketData::CreatePacket(std::string inGridSize, float inTimeSpent, float inAccuracy, int inNumOfTurns,
                              int inNumOfCardsToMatch, std::vector<MatchingTurn> inTurns, std::string inTheme)
{
    MatchingPacket packet;
    FillFromProfile(packet);
    FillFromStudy(packet);
    packet.GridSize = std::move(inGridSize);
    packet.TimeSpent = inTimeSpent;
    packet.Accuracy = inAccuracy;
    packet.NumOfTurns = inNumOfTurns;
    packet.NumOfCardsToMatch = inNumOfCardsToMatch;
    packet.Theme = std::move(inTheme);
    packet.Turns = std::move(inTurns);
    packet.Sent = false;
    Keep(packet, Constants::FILE_NAME_MATCHINGPACKET);
    Log::Info("MatchingPacket created: " + DataPacketUtils::ToString(packet));
}

std::vector<MemoryListPacket> PacketData::GetUnsentMemoryListPackets(bool /*inMarkAsSent*/)
{
    return Unsent<MemoryListPacket>(Constants::FILE_NAME_MEMORYLISTPACKET);
}

std::vector<MatchingPacket> PacketData::GetUnsentMatchingPacket(bool /*inMarkAsSent*/)
{
    return Unsent<MatchingPacket>(Constants::FILE_NAME_MATCHINGPACKET);
}
