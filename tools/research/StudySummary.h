#pragma once

#include "FileCheck.h"
#include "RecordAnalyses.h"
#include "TaskFigures.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The figures of a study that a pilot's lead looks at first, gathered record by record so that a study of any
// size passes through once: who took part, how many rounds of each registered task by day and by language,
// the spread of each task's measures (its TaskFigures), and what needs attention. Rounds played with cheats
// on are counted and listed but enter no figure. Records are given once each (repeats left out by the
// caller), with their number within their installation. Tasks are counted in RecordAnalyses' order.
class StudySummary
{
public:
    // The stand-in for an empty or "nil" participant ID (the profile's stored meaning of no ID).
    static constexpr const char* NO_ID = "";

    struct Round
    {
        // The task's place in RecordAnalyses::All().
        size_t Task = 0;
        int Number = 0;
        std::string Day; // "YYYY-MM-DD" in UTC; empty when the record is not dated
        std::string Language;
        bool Cheats = false;
        RecordAnalysis::Measures Measures;
    };

    struct Installation
    {
        std::string GUID;
        std::set<std::string> Languages;
        std::vector<Round> Rounds; // in the order given
        size_t Unsent = 0;
    };

    struct Participant
    {
        std::vector<Installation> Installations; // in the order first seen
    };

    struct TaskRounds
    {
        size_t Counted = 0; // rounds that enter the figures
        size_t Cheats = 0;  // rounds with cheats on, left out of every figure
    };

    // inCriticalWords may be null or empty, and the critical-word figure is then unknown. inSentIsKnown is
    // false for records read from the database, which keeps only what was sent.
    StudySummary(const CriticalWords* inCriticalWords, bool inSentIsKnown);

    void Add(const RecordRef& inRecord, int inNumber);
    template <class Packet> void Add(const Packet& inRecord, int inNumber)
    {
        Add(RecordAnalyses::RefOf(inRecord), inNumber);
    }
    void AddRepeats(size_t inCount) { _repeats += inCount; }
    void AddChecks(const std::vector<FileCheck>& inChecks);

    size_t TaskCount() const { return _rounds.size(); }
    // Participant IDs as recorded, NO_ID for records without one.
    const std::map<std::string, Participant>& Participants() const { return _participants; }
    // Participants with an ID; records without one are not a participant.
    size_t ParticipantCount() const;
    size_t InstallationCount() const { return _installationsSeen.size(); }
    const TaskRounds& Rounds(size_t inTask) const { return _rounds[inTask]; }
    template <class Packet> const TaskRounds& Rounds() const
    {
        return _rounds[RecordAnalyses::IndexOf(RecordAnalyses::Of<Packet>())];
    }
    size_t Repeats() const { return _repeats; }

    // Counted rounds per day ("" for undated records) and per language, one count per task.
    const std::map<std::string, std::vector<size_t>>& RoundsByDay() const { return _byDay; }
    const std::map<std::string, std::vector<size_t>>& RoundsByLanguage() const { return _byLanguage; }

    // Null for a task without figures of its own.
    const TaskFigures* Figures(size_t inTask) const { return _figures[inTask].get(); }
    // The figures of the task whose figures are of class Figures.
    template <class Figures> const Figures& FiguresOf() const
    {
        for (const std::unique_ptr<TaskFigures>& figures : _figures)
        {
            if (const auto* found = dynamic_cast<const Figures*>(figures.get()))
            {
                return *found;
            }
        }
        throw std::logic_error("no task has figures of that kind");
    }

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
    Installation& InstallationOf(const std::string& inParticipantID, const std::string& inGUID);

    bool _sentIsKnown;
    std::map<std::string, Participant> _participants;
    std::set<std::string> _installationsSeen;
    std::vector<TaskRounds> _rounds;
    std::vector<std::unique_ptr<TaskFigures>> _figures;
    size_t _repeats = 0;
    std::map<std::string, std::vector<size_t>> _byDay;
    std::map<std::string, std::vector<size_t>> _byLanguage;
    size_t _sources = 0;
    size_t _sourcesWithFindings = 0;
    size_t _inconsistentRecords = 0;
};
