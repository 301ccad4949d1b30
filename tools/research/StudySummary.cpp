#include "StudySummary.h"

#include "MemoryListScore.h"
#include "WordSet.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace
{
// Fields that newer records carry and older ones lack; both kinds are read. A text field may be optional.
template <class Text> std::string TextOf(const Text& inText)
{
    if constexpr (std::is_same_v<Text, std::string>)
    {
        return inText;
    }
    else
    {
        return inText ? std::string(*inText) : std::string();
    }
}

template <class Packet> std::string RecordedDay(const Packet& inRecord)
{
    if constexpr (requires { inRecord.RecordedAt; })
    {
        return StudySummary::DayOf(TextOf(inRecord.RecordedAt));
    }
    return "";
}

// The words' language where the record names it, else the display language.
template <class Packet> std::string TaskLanguage(const Packet& inRecord)
{
    if constexpr (requires { inRecord.GameLanguage; })
    {
        if (std::string language = TextOf(inRecord.GameLanguage); !language.empty())
        {
            return language;
        }
    }
    return inRecord.Language;
}

// Matching boards have no cheats mode today; a record that says it had one is treated as an answer's.
template <class Packet> bool PlayedWithCheats(const Packet& inRecord)
{
    if constexpr (requires { inRecord.Cheats; })
    {
        return inRecord.Cheats;
    }
    return false;
}

int CellCount(const std::string& inGridSize)
{
    int columns = 0, rows = 0;
    const char* end = inGridSize.data() + inGridSize.size();
    const auto [x, error] = std::from_chars(inGridSize.data(), end, columns);
    if (error != std::errc() || x == end || *x != 'x' || std::from_chars(x + 1, end, rows).ec != std::errc())
    {
        return 0;
    }
    return columns * rows;
}
} // namespace

StudySummary::StudySummary(const CriticalWords* inCriticalWords, bool inSentIsKnown)
    : _criticalWords(inCriticalWords), _sentIsKnown(inSentIsKnown)
{
}

std::string StudySummary::DayOf(const std::string& inRecordedAt)
{
    const auto digits = [&](size_t inFrom, size_t inCount)
    {
        return std::all_of(inRecordedAt.begin() + static_cast<std::ptrdiff_t>(inFrom),
                           inRecordedAt.begin() + static_cast<std::ptrdiff_t>(inFrom + inCount),
                           [](char inChar) { return std::isdigit(static_cast<unsigned char>(inChar)) != 0; });
    };
    if (inRecordedAt.size() < 10 || !digits(0, 4) || inRecordedAt[4] != '-' || !digits(5, 2) ||
        inRecordedAt[7] != '-' || !digits(8, 2))
    {
        return "";
    }
    return inRecordedAt.substr(0, 10);
}

bool StudySummary::IsWithoutID(const std::string& inParticipantID)
{
    const bool blank =
        std::all_of(inParticipantID.begin(), inParticipantID.end(),
                    [](char inChar) { return std::isspace(static_cast<unsigned char>(inChar)) != 0; });
    return blank || inParticipantID == "nil";
}

StudySummary::Installation& StudySummary::InstallationOf(const std::string& inParticipantID,
                                                         const std::string& inGUID)
{
    _installationsSeen.insert(inGUID);
    Participant& participant = _participants[IsWithoutID(inParticipantID) ? NO_ID : inParticipantID];
    for (Installation& installation : participant.Installations)
    {
        if (installation.GUID == inGUID)
        {
            return installation;
        }
    }
    Installation& installation = participant.Installations.emplace_back();
    installation.GUID = inGUID;
    return installation;
}

bool StudySummary::AddRound(const Round& inRound, const std::string& inParticipantID,
                            const std::string& inGUID, bool inSent)
{
    Installation& installation = InstallationOf(inParticipantID, inGUID);
    installation.Languages.insert(inRound.Language);
    installation.Unsent += inSent ? 0 : 1;
    installation.Rounds.push_back(inRound);
    Count(inRound);
    return !inRound.Cheats;
}

void StudySummary::Count(const Round& inRound)
{
    TaskRounds& rounds = inRound.MemoryList ? _memoryListRounds : _matchingRounds;
    if (inRound.Cheats)
    {
        ++rounds.Cheats;
        return;
    }
    ++rounds.Counted;
    auto& day = _byDay[inRound.Day];
    auto& language = _byLanguage[inRound.Language];
    (inRound.MemoryList ? day.first : day.second) += 1;
    (inRound.MemoryList ? language.first : language.second) += 1;
}

void StudySummary::Add(const MemoryListPacket& inRecord, int inNumber)
{
    const MemoryListScore score(inRecord);
    Round round;
    round.Number = inNumber;
    round.Day = RecordedDay(inRecord);
    round.Language = TaskLanguage(inRecord);
    round.Cheats = PlayedWithCheats(inRecord);
    round.Accuracy = inRecord.Accuracy;
    round.Seconds = inRecord.ResponseTime;
    round.FalseMemoryRate = score.FalseMemoryRate();
    if (!AddRound(round, inRecord.ParticipantID, inRecord.GUID, inRecord.Sent))
    {
        return;
    }
    _accuracy.push_back(inRecord.Accuracy);
    _responseSeconds.push_back(inRecord.ResponseTime);
    _falseAlarmRate.push_back(round.FalseMemoryRate);
    if (const std::optional<std::string> critical =
            _criticalWords ? _criticalWords->Of(inRecord) : std::nullopt)
    {
        ++_criticalWordPicks.Known;
        const WordSet shown(inRecord.WordsShown);
        if (!shown.Contains(*critical))
        {
            ++_criticalWordPicks.Lures;
            _criticalWordPicks.Picked += WordSet(inRecord.SelectedWords).Contains(*critical) ? 1 : 0;
        }
    }
}

void StudySummary::Add(const MatchingPacket& inRecord, int inNumber)
{
    Round round;
    round.MemoryList = false;
    round.Number = inNumber;
    round.Day = RecordedDay(inRecord);
    round.Language = TaskLanguage(inRecord);
    round.Accuracy = inRecord.Accuracy;
    round.Seconds = inRecord.TimeSpent;
    round.GridSize = inRecord.GridSize;
    round.Turns = inRecord.NumOfTurns;
    round.Cheats = PlayedWithCheats(inRecord);
    if (!AddRound(round, inRecord.ParticipantID, inRecord.GUID, inRecord.Sent))
    {
        return;
    }
    BoardFigures& figures = _boards[inRecord.GridSize];
    figures.Turns.push_back(inRecord.NumOfTurns);
    figures.Seconds.push_back(inRecord.TimeSpent);
    figures.Accuracy.push_back(inRecord.Accuracy);
    // The first turn counts from the moment the cards were turned face down.
    float previous = 0.0f;
    for (const MatchingTurn& turn : inRecord.Turns)
    {
        figures.TurnSeconds.push_back(turn.Timing - previous);
        previous = turn.Timing;
    }
}

void StudySummary::AddChecks(const std::vector<FileCheck>& inChecks)
{
    for (const FileCheck& check : inChecks)
    {
        ++_sources;
        _sourcesWithFindings += check.IsSound() ? 0 : 1;
        _inconsistentRecords += check.InconsistentRecords();
    }
}

size_t StudySummary::ParticipantCount() const
{
    return _participants.size() - (_participants.contains(NO_ID) ? 1 : 0);
}

std::optional<StudySummary::CriticalWordPicks> StudySummary::CriticalWordEndorsement() const
{
    if (!_criticalWords || _criticalWords->IsEmpty())
    {
        return std::nullopt;
    }
    return _criticalWordPicks;
}

std::vector<StudySummary::BoardSize> StudySummary::BoardSizes() const
{
    std::vector<BoardSize> sizes;
    for (const auto& [gridSize, figures] : _boards)
    {
        sizes.push_back({gridSize, figures.Turns.size(), Quartiles::Of(figures.Turns),
                         Quartiles::Of(figures.Seconds), Quartiles::Of(figures.TurnSeconds),
                         Quartiles::Of(figures.Accuracy)});
    }
    std::stable_sort(sizes.begin(), sizes.end(),
                     [](const BoardSize& inLeft, const BoardSize& inRight)
                     { return CellCount(inLeft.GridSize) < CellCount(inRight.GridSize); });
    return sizes;
}

std::vector<std::pair<std::string, size_t>> StudySummary::SharedIDs() const
{
    std::vector<std::pair<std::string, size_t>> shared;
    for (const auto& [id, participant] : _participants)
    {
        if (id != NO_ID && participant.Installations.size() > 1)
        {
            shared.emplace_back(id, participant.Installations.size());
        }
    }
    return shared;
}

size_t StudySummary::InstallationsWithoutID() const
{
    const auto none = _participants.find(NO_ID);
    return none == _participants.end() ? 0 : none->second.Installations.size();
}

std::vector<std::pair<const StudySummary::Installation*, std::string>>
StudySummary::UnsentInstallations() const
{
    std::vector<std::pair<const Installation*, std::string>> unsent;
    if (!_sentIsKnown)
    {
        return unsent;
    }
    for (const auto& [id, participant] : _participants)
    {
        for (const Installation& installation : participant.Installations)
        {
            if (installation.Unsent > 0)
            {
                unsent.emplace_back(&installation, id);
            }
        }
    }
    return unsent;
}
