#pragma once

#include "CriticalWords.h"
#include "FileCheck.h"
#include "Quartiles.h"
#include "game/research/MatchingPacket.h"
#include "game/research/MemoryListPacket.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The figures of a study that a pilot's lead looks at first, gathered record by record so that a study of any
// size passes through once: who took part, how many rounds of each task by day and by language, the spread of
// the measures, and what needs attention. Memory list rounds played with cheats on are counted and listed but
// enter no figure. Records are given once each (repeats left out by the caller), with their number within
// their installation.
class StudySummary
{
public:
    // The stand-in for an empty or "nil" participant ID (the profile's stored meaning of no ID).
    static constexpr const char* NO_ID = "";

    struct Round
    {
        bool MemoryList = true;
        int Number = 0;
        std::string Day; // "YYYY-MM-DD" in UTC; empty when the record is not dated
        std::string Language;
        bool Cheats = false;
        float Accuracy = 0.0f;
        float Seconds = 0.0f; // response time of an answer, time spent on a board
        std::string GridSize;
        int Turns = 0;
        float FalseMemoryRate = 0.0f; // false words per never-shown word; NaN without such words
    };

    struct Installation
    {
        std::string GUID;
        std::set<std::string> Languages;
        std::vector<Round> Rounds; // in record order: the answers, then the boards
        size_t Unsent = 0;
    };

    struct Participant
    {
        std::vector<Installation> Installations; // in the order first seen
    };

    struct TaskRounds
    {
        size_t Counted = 0; // rounds that enter the figures
        size_t Cheats = 0;  // memory list rounds with cheats on, left out of every figure
    };

    struct BoardSize
    {
        std::string GridSize;
        size_t Boards = 0;
        Quartiles Turns;
        Quartiles Seconds;
        Quartiles TurnSeconds;
        Quartiles Accuracy;
    };

    struct CriticalWordPicks
    {
        size_t Known = 0;  // answers whose list, and so its critical word, is known
        size_t Lures = 0;  // of those, the answers whose critical word was offered but never shown
        size_t Picked = 0; // of those, the answers that picked it
    };

    // inCriticalWords may be null or empty, and the critical-word figure is then unknown. inSentIsKnown is
    // false for records read from the database, which keeps only what was sent.
    StudySummary(const CriticalWords* inCriticalWords, bool inSentIsKnown);

    void Add(const MemoryListPacket& inRecord, int inNumber);
    void Add(const MatchingPacket& inRecord, int inNumber);
    void AddRepeats(size_t inCount) { _repeats += inCount; }
    void AddChecks(const std::vector<FileCheck>& inChecks);

    // Participant IDs as recorded, NO_ID for records without one.
    const std::map<std::string, Participant>& Participants() const { return _participants; }
    // Participants with an ID; records without one are not a participant.
    size_t ParticipantCount() const;
    size_t InstallationCount() const { return _installationsSeen.size(); }
    const TaskRounds& MemoryListRounds() const { return _memoryListRounds; }
    const TaskRounds& MatchingRounds() const { return _matchingRounds; }
    size_t Repeats() const { return _repeats; }

    // Counted rounds per day ("" for undated records) and per language: memory list answers, matching boards.
    const std::map<std::string, std::pair<size_t, size_t>>& RoundsByDay() const { return _byDay; }
    const std::map<std::string, std::pair<size_t, size_t>>& RoundsByLanguage() const { return _byLanguage; }

    Quartiles MemoryListAccuracy() const { return Quartiles::Of(_accuracy); }
    Quartiles ResponseSeconds() const { return Quartiles::Of(_responseSeconds); }
    // False words per never-shown word of the list, per answer.
    Quartiles FalseAlarmRate() const { return Quartiles::Of(_falseAlarmRate); }
    // None when the word lists are not known.
    std::optional<CriticalWordPicks> CriticalWordEndorsement() const;
    // Board sizes by their number of cells, smaller first.
    std::vector<BoardSize> BoardSizes() const;

    // Attention: participant IDs on more than one installation, with their installations' count.
    std::vector<std::pair<std::string, size_t>> SharedIDs() const;
    // Installations without a participant ID, and their rounds.
    size_t InstallationsWithoutID() const;
    // Installations holding records not yet sent, with their participant ID and the count; none when the
    // records came from the database.
    bool SentIsKnown() const { return _sentIsKnown; }
    std::vector<std::pair<const Installation*, std::string>> UnsentInstallations() const;
    // Files (or tables) with findings, and inconsistent records among them.
    size_t SourcesWithFindings() const { return _sourcesWithFindings; }
    size_t InconsistentRecords() const { return _inconsistentRecords; }
    size_t Sources() const { return _sources; }

    // "YYYY-MM-DD" of an ISO 8601 UTC time, empty when the text is not one.
    static std::string DayOf(const std::string& inRecordedAt);
    static bool IsWithoutID(const std::string& inParticipantID);

private:
    struct BoardFigures
    {
        std::vector<double> Turns;
        std::vector<double> Seconds;
        std::vector<double> TurnSeconds;
        std::vector<double> Accuracy;
    };

    Installation& InstallationOf(const std::string& inParticipantID, const std::string& inGUID);
    // Files the round under its installation and counts it; false when it enters no figure (cheats on).
    bool AddRound(const Round& inRound, const std::string& inParticipantID, const std::string& inGUID,
                  bool inSent);
    void Count(const Round& inRound);

    const CriticalWords* _criticalWords;
    bool _sentIsKnown;
    std::map<std::string, Participant> _participants;
    std::set<std::string> _installationsSeen;
    TaskRounds _memoryListRounds;
    TaskRounds _matchingRounds;
    size_t _repeats = 0;
    std::map<std::string, std::pair<size_t, size_t>> _byDay;
    std::map<std::string, std::pair<size_t, size_t>> _byLanguage;
    std::vector<double> _accuracy;
    std::vector<double> _responseSeconds;
    std::vector<double> _falseAlarmRate;
    CriticalWordPicks _criticalWordPicks;
    std::map<std::string, BoardFigures> _boards;
    size_t _sources = 0;
    size_t _sourcesWithFindings = 0;
    size_t _inconsistentRecords = 0;
};
