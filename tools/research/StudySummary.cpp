/*
 * Gathers a study's records into counts and lists that can be queried once the records are in.
 * Add() files each round under its participant and installation first, and only then, if it was
 * played without cheats, counts it by day and language and hands it to its task's figures. The
 * per-task vectors share one index, the task's place in RecordAnalyses::All().
 */
#include "StudySummary.h"

#include <algorithm>
#include <cctype>

StudySummary::StudySummary(const CriticalWords* inCriticalWords, bool inSentIsKnown)
    : _sentIsKnown(inSentIsKnown)
{
    const TaskFigures::Sources sources{inCriticalWords};
    for (const RecordAnalysis& analysis : RecordAnalyses::All())
    {
        // Every task gets an entry in both vectors, a null one where it has no figures, so that
        // one index serves both.
        _rounds.emplace_back();
        _figures.push_back(analysis.Figures ? analysis.Figures(sources) : nullptr);
    }
}

std::string StudySummary::DayOf(const std::string& inRecordedAt)
{
    const auto digits = [&](size_t inFrom, size_t inCount)
    {
        return std::all_of(inRecordedAt.begin() + static_cast<std::ptrdiff_t>(inFrom),
                           inRecordedAt.begin() + static_cast<std::ptrdiff_t>(inFrom + inCount),
                           [](char inChar) { return std::isdigit(static_cast<unsigned char>(inChar)) != 0; });
    };
    // The length is tested first because the checks after it read up to the tenth character.
    // "2024-03-05T23:10:00Z" gives "2024-03-05".
    if (inRecordedAt.size() < 10 || !digits(0, 4) || inRecordedAt[4] != '-' || !digits(5, 2) ||
        inRecordedAt[7] != '-' || !digits(8, 2))
    {
        return "";
    }
    return inRecordedAt.substr(0, 10);
}

bool StudySummary::IsWithoutID(const std::string& inParticipantID)
{
    // An empty ID counts as blank too, since all_of is true for an empty range.
    const bool blank =
        std::all_of(inParticipantID.begin(), inParticipantID.end(),
                    [](char inChar) { return std::isspace(static_cast<unsigned char>(inChar)) != 0; });
    return blank || inParticipantID == "nil";
}

StudySummary::Installation& StudySummary::InstallationOf(const std::string& inParticipantID,
                                                         const std::string& inGUID)
{
    // Counted apart from the participants: an installation used under two IDs gets an entry under
    // each, yet InstallationCount() counts it once.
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

void StudySummary::Add(const RecordRef& inRecord, int inNumber)
{
    const RecordAnalysis::Facts facts = inRecord.Analysis->FactsOf(inRecord.Record);
    Round round;
    round.Task = RecordAnalyses::IndexOf(*inRecord.Analysis);
    round.Number = inNumber;
    round.Day = DayOf(facts.RecordedAt);
    round.Language = facts.Language;
    round.Cheats = facts.Cheats;
    round.Measures = inRecord.Analysis->Measure(inRecord.Record);
    Installation& installation = InstallationOf(facts.ParticipantID, facts.GUID);
    installation.Languages.insert(round.Language);
    installation.Unsent += facts.Sent ? 0 : 1;
    // Stored before the cheats test, so an installation's rounds include those played with cheats
    // on.
    installation.Rounds.push_back(round);
    TaskRounds& rounds = _rounds[round.Task];
    if (round.Cheats)
    {
        ++rounds.Cheats;
        return;
    }
    ++rounds.Counted;
    for (std::vector<size_t>* counts : {&_byDay[round.Day], &_byLanguage[round.Language]})
    {
        // A day or language met for the first time starts with an empty vector, which this fills
        // with zeros; later it changes nothing. With two tasks, a first round of the second one
        // gives {0, 1}.
        counts->resize(_rounds.size());
        ++(*counts)[round.Task];
    }
    if (_figures[round.Task])
    {
        _figures[round.Task]->Add(inRecord);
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

std::vector<std::pair<std::string, size_t>> StudySummary::SharedIDs() const
{
    std::vector<std::pair<std::string, size_t>> shared;
    for (const auto& [id, participant] : _participants)
    {
        // Installations without an ID all sit under NO_ID, but that does not make them one
        // participant's.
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
                // The pointers lead into _participants, and a later Add() can move the
                // installations they point to, so use the list before adding more.
                unsent.emplace_back(&installation, id);
            }
        }
    }
    return unsent;
}
