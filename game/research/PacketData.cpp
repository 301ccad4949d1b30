/*
 * Turns a finished round into a stored research record and reads back the records not yet sent.
 * Both CreatePacket overloads take the same path: copy the profile and the study, add the round's
 * own values, append the record to its file, log it, then invoke OnPacketCreated. The shared state
 * is the current profile, the current study, the session id and the count of records that could
 * not be kept. The averages in a memory list record come from GameData at the moment of the call.
 */
#include "PacketData.h"

#include "DataPacketUtils.h"
#include "GUIDUtils.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Application.h"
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
    // The enumerator's name is stored rather than its number, and a gender that was not given
    // stays none instead of becoming a text.
    outPacket.Gender =
        profile.Gender ? std::optional<std::string>(EnumName(*profile.Gender)) : std::optional<std::string>();
    outPacket.Language = EnumName(profile.DisplayLanguage);
    outPacket.SessionId = PacketData::SessionId();
    outPacket.AppVersion = Application::Version();
}

// Without a current study the packet keeps its defaults, an empty id and version 0, which is also
// how records from before these fields read.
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
    // A read that yields nothing becomes an empty list, so callers need no separate case for it.
    std::vector<Packet> packets =
        DataManager::GetObjectsFromJSON<Packet>(inFileName).value_or(std::vector<Packet>{});
    std::erase_if(packets, [](const Packet& inPacket) { return inPacket.Sent; });
    return packets;
}
} // namespace

// The count depends on whether the data folder is writable, not on a result of the add. It lives
// in memory only and starts again at 0 with the next start of the program.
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
                              const MemoryListRound& inRound)
{
    MemoryListPacket packet;
    // The profile is copied by value into the packet, so a later change of name, age or language
    // does not alter this record.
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
    // The time comes from the press that decided the round, so work done between that press and
    // this call does not shift it.
    packet.RecordedAt = WallClock::IsoUtcAt(inRound.DecidedAt);
    packet.Seed = inRound.Seed;
    packet.GameLanguage = inRound.GameLanguage;
    packet.PoolId = inRound.PoolId;
    packet.FirstWordDelay = inDisplaySettings.FirstWordDelay;
    packet.PercentageOfCorrectWords = inDisplaySettings.PercentageOfCorrectWords;
    packet.ShuffleWords = inDisplaySettings.ShuffleWords;
    packet.WordCount = inDisplaySettings.WordCount;
    packet.ScoreDelay = inDisplaySettings.ScoreDelay;
    packet.Picks = inRound.Picks;
    packet.FrameSeconds = inRound.FrameSeconds;
    packet.CriticalWord = inRound.CriticalWord;
    // The search uses the packet's own list because inSelectedWords was moved from above. The
    // check for an empty word keeps the result false for a list without a critical word. With the
    // critical word "sleep" and the selection "bed", "sleep", the result is true.
    packet.CriticalWordPicked =
        !packet.CriticalWord.empty() && std::find(packet.SelectedWords.begin(), packet.SelectedWords.end(),
                                                  packet.CriticalWord) != packet.SelectedWords.end();
    packet.TestMode = inRound.TestMode;
    packet.ListIndex = inRound.ListIndex;
    packet.ListCount = inRound.ListCount;
    packet.Items = inRound.Items;
    // The record is added before the event is invoked, so a listener that reads the file can
    // already find it there.
    Keep(packet, Constants::FILE_NAME_MEMORYLISTPACKET);
    Log::Info("MemoryListPacket created: " + DataPacketUtils::ToString(packet));
    OnPacketCreated.Invoke();
}

void PacketData::CreatePacket(std::string inGridSize, float inTimeSpent, float inAccuracy, int inNumOfTurns,
                              int inNumOfCardsToMatch, std::vector<MatchingTurn> inTurns, std::string inTheme,
                              const MatchingRound& inRound)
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
    packet.RecordedAt = WallClock::IsoUtcAt(inRound.DecidedAt);
    packet.Seed = inRound.Seed;
    // Assigning to the optional marks the layout as recorded, so even an empty board differs from
    // an old record, where it is none.
    packet.Layout = inRound.Layout;
    packet.MemorizeSkipped = inRound.MemorizeSkipped;
    packet.MemorizeSeconds = inRound.MemorizeSeconds;
    packet.FrameSeconds = inRound.FrameSeconds;
    Keep(packet, Constants::FILE_NAME_MATCHINGPACKET);
    Log::Info("MatchingPacket created: " + DataPacketUtils::ToString(packet));
    OnPacketCreated.Invoke();
}

const std::string& PacketData::SessionId()
{
    // The id is made on the first call and then reused, and the language guarantees a single
    // initialisation even when threads race. If GetNewGUID throws, the id stays unset and the next
    // call tries again.
    static const std::string id = GUIDUtils::GetNewGUID();
    return id;
}

std::vector<MemoryListPacket> PacketData::GetUnsentMemoryListPackets(bool /*inMarkAsSent*/)
{
    return Unsent<MemoryListPacket>(Constants::FILE_NAME_MEMORYLISTPACKET);
}

std::vector<MatchingPacket> PacketData::GetUnsentMatchingPacket(bool /*inMarkAsSent*/)
{
    return Unsent<MatchingPacket>(Constants::FILE_NAME_MATCHINGPACKET);
}
