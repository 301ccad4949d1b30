/*
 * Gathers the memory list's figures one answer at a time and writes them as an HTML table. Each
 * Add appends to the lists of values and raises the critical-word counts; nothing is summarised
 * until Html or an accessor asks for quartiles. All answers must therefore be added before the
 * table is taken, and the order in which they come does not change the counts.
 */
#include "MemoryListFigures.h"

#include "MemoryListScore.h"
#include "RecordAnalysis.h"
#include "SignalDetection.h"
#include "SummarySection.h"
#include "WordSet.h"

#include <cmath>

// Unpacks the record and leaves the work to the overload for the packet.
void MemoryListFigures::Add(const RecordRef& inRecord)
{
    Add(inRecord.As<MemoryListPacket>());
}

void MemoryListFigures::Add(const MemoryListPacket& inRecord)
{
    _accuracy.push_back(inRecord.Accuracy);
    _responseSeconds.push_back(inRecord.ResponseTime);
    _falseAlarmRate.push_back(MemoryListScore(inRecord).FalseMemoryRate());
    // Stays true once a single answer has named its critical word. CriticalWordEndorsement needs
    // it to tell whether there was any source for the word at all.
    _namedByAnswers = _namedByAnswers || !inRecord.CriticalWord.empty();
    // The answer's own word goes first. The word lists are asked only when it names none, and the
    // pointer to them may be null, in which case the word stays unknown.
    const std::optional<std::string> critical =
        !inRecord.CriticalWord.empty() ? std::optional<std::string>(inRecord.CriticalWord)
        : _criticalWords               ? _criticalWords->Of(inRecord)
                                       : std::nullopt;
    if (critical)
    {
        ++_criticalWordPicks.Known;
        const WordSet shown(inRecord.WordsShown);
        // A critical word that was shown counts as known but is no lure, since picking it would be
        // a correct answer. Each of the three counts is thus at most the one before it.
        if (!shown.Contains(*critical))
        {
            ++_criticalWordPicks.Lures;
            _criticalWordPicks.Picked += WordSet(inRecord.SelectedWords).Contains(*critical) ? 1 : 0;
        }
    }
    if (const std::optional<SignalDetection> measures = SignalDetection::Of(inRecord))
    {
        // A rate without items of its kind is no figure.
        for (const auto& [values, value] :
             {std::pair{&_hitRate, measures->Hits.Value()},
              std::pair{&_relatedFalseAlarms, measures->RelatedFalseAlarms.Value()},
              std::pair{&_unrelatedFalseAlarms, measures->UnrelatedFalseAlarms.Value()},
              std::pair{&_dPrime, measures->DPrime()}})
        {
            // Each measure is judged by itself, so an answer without related items still gives its
            // hit rate, and the rows of the table may have different numbers of answers.
            if (!std::isnan(value))
            {
                values->push_back(value);
            }
        }
    }
}

// An empty result means there was no source for critical words. A result with Known at 0 means
// there was a source but it fitted no answer, and Html words the two cases differently.
std::optional<MemoryListFigures::CriticalWordPicks> MemoryListFigures::CriticalWordEndorsement() const
{
    if (!_namedByAnswers && (!_criticalWords || _criticalWords->IsEmpty()))
    {
        return std::nullopt;
    }
    return _criticalWordPicks;
}

std::string MemoryListFigures::Html() const
{
    std::string html =
        "<table><caption>Memory list, per answer</caption><thead><tr><th>Measure</th><th>Unit</th>"
        "<th class=\"n\">n</th><th class=\"n\">Q1</th><th class=\"n\">Median</th>"
        "<th class=\"n\">Q3</th></tr></thead><tbody>";
    html +=
        "<tr><td>Accuracy</td><td>share, 0–1</td>" + SummarySection::QuartileCells(Accuracy(), 2) + "</tr>";
    html += "<tr><td>Response time</td><td>s</td>" + SummarySection::QuartileCells(ResponseSeconds(), 1) +
            "</tr>";
    html += "<tr><td>False-alarm rate</td><td>share of never-shown words picked</td>" +
            SummarySection::QuartileCells(FalseAlarmRate(), 2) + "</tr>";
    // The test items' measures, only where answers carry them, so that a study without them keeps its page.
    if (HitRate().Count > 0)
    {
        // The hit rate stands for the whole group: these four rows appear together or not at all.
        html += "<tr><td>Hit rate</td><td>share of studied words answered seen</td>" +
                SummarySection::QuartileCells(HitRate(), 2) + "</tr>";
        html += "<tr><td>False-alarm rate, related</td><td>share of related unstudied words answered seen</td>" +
                SummarySection::QuartileCells(RelatedFalseAlarmRate(), 2) + "</tr>";
        html += "<tr><td>False-alarm rate, unrelated</td><td>share of words of unstudied lists answered seen</td>" +
                SummarySection::QuartileCells(UnrelatedFalseAlarmRate(), 2) + "</tr>";
        html += "<tr><td>d′</td><td>z(H) − z(FA unrelated), log-linear corrected</td>" +
                SummarySection::QuartileCells(DPrime(), 2) + "</tr>";
    }
    // The endorsement is one share over all answers and has no quartiles, so its cell spans the
    // four number columns. The cell stays open until the return.
    html += "<tr><td>Critical-word endorsement</td><td>share of answers</td><td colspan=\"4\">";
    // The order of the cases matters: the result must exist before its counts are read, and the
    // case without lures must be taken before the last branch divides by them. With 12 known, 10
    // lures and 4 picked, the share is 0.4.
    if (const auto critical = CriticalWordEndorsement(); !critical)
    {
        html += "unknown: the answers name no critical word and the word lists could not be read";
    }
    else if (critical->Known == 0)
    {
        html += "unknown: no answer names its critical word, and no answer's list is in the word pool file";
    }
    else if (critical->Lures == 0)
    {
        html += "none of " + SummarySection::Count(critical->Known, "answer", "answers") +
                " of a known list left its critical word unshown";
    }
    else
    {
        html += "<b>" +
                SummarySection::Figure(
                    static_cast<double>(critical->Picked) / static_cast<double>(critical->Lures), 2) +
                "</b>: picked in " + std::to_string(critical->Picked) + " of " +
                SummarySection::Count(critical->Lures, "answer", "answers") + " that did not show it";
    }
    return html + "</td></tr></tbody></table>";
}
