/*
 * Builds the pilot page as one string. A first pass over both record lists groups their records by
 * participant, and a second pass over the groups writes the overview table and then the plot
 * sections. The groups hold pointers, not copies, so the records must stay alive until the last
 * plot is drawn. The helpers write into one shared stream, so the order of the calls is the order
 * of the page.
 */
#include "PilotReport.h"

#include "CheckCommand.h"
#include "HtmlText.h"
#include "MemoryListScore.h"
#include "RecordNumbering.h"
#include "SvgPlot.h"

#include <map>
#include <set>
#include <sstream>

namespace
{
// The classes sound, finding and plots are written by name in the code below, so renaming one here
// needs the same change there.
constexpr const char* STYLE =
    "body{font-family:system-ui,sans-serif;margin:2em auto;max-width:1180px;padding:0 1em;color:#222}"
    "table{border-collapse:collapse;margin:.5em 0}td,th{border:1px solid #ccc;padding:.25em "
    ".6em;text-align:left}"
    "th{background:#f3f3f3}.sound{color:#1a7f37}.finding{color:#b42318}.plots{display:flex;flex-wrap:wrap;"
    "gap:1em}"
    "pre{white-space:pre-wrap}";

struct Participant
{
    // Sets, so that an installation or language repeated over many records is listed once, in
    // sorted order.
    std::set<std::string> Installations;
    std::set<std::string> Languages;
    // The order of these two lists is the plots' x axis.
    std::vector<const MemoryListPacket*> Answers;
    std::vector<const MatchingPacket*> Boards;
};

// For display only: records without an ID form a group of their own, whose key stays the empty
// string.
std::string ParticipantName(const std::string& inID)
{
    return inID.empty() ? "(no participant ID)" : inID;
}

// Escapes each item itself, so the result is finished HTML and must not be escaped again.
std::string Joined(const std::set<std::string>& inTexts)
{
    std::string text;
    for (const std::string& item : inTexts)
    {
        text += (text.empty() ? "" : ", ") + HtmlText::Escape(item);
    }
    return text;
}

void Findings(const std::vector<FileCheck>& inChecks, std::ostringstream& outHtml)
{
    outHtml << "<h2>Check of the record files</h2>";
    const int code = CheckCommand::ExitCode(inChecks);
    // The chosen text closes the class attribute and the tag, so each branch has to start with a
    // class name, a quote and the closing bracket.
    outHtml << "<p class=\""
            << (code == CheckCommand::SOUND ? "sound\">All files are sound."
                                            : "finding\">Some files have findings.")
            << "</p>";
    // The checks print plain text, so they go into a stream of their own first and are escaped as
    // a whole before they reach the page.
    std::ostringstream text;
    for (const FileCheck& check : inChecks)
    {
        CheckCommand::Print(check, text);
    }
    outHtml << "<pre>" << HtmlText::Escape(text.str()) << "</pre>";
}

void MemoryListPlots(const Participant& inParticipant, std::ostringstream& outHtml)
{
    SvgPlot accuracy("Memory list: accuracy and false-memory rate", "Answer", "Share");
    // A fixed range for shares lets the plots of different participants be compared by eye.
    accuracy.SetYRange(0, 1);
    SvgPlot::Series accuracies{"Accuracy", {}};
    SvgPlot::Series falseMemories{"False-memory rate", {}};
    SvgPlot::Series times{"Response time", {}};
    for (size_t i = 0; i < inParticipant.Answers.size(); ++i)
    {
        const MemoryListPacket& answer = *inParticipant.Answers[i];
        // Counts the participant's answers from 1 across all their installations; it is not the
        // number that RecordNumbering gives.
        const double x = static_cast<double>(i + 1);
        accuracies.Points.emplace_back(x, answer.Accuracy);
        // The rate is no field of the record; it is scored anew from each answer.
        falseMemories.Points.emplace_back(x, MemoryListScore(answer).FalseMemoryRate());
        times.Points.emplace_back(x, answer.ResponseTime);
    }
    accuracy.Add(std::move(accuracies));
    accuracy.Add(std::move(falseMemories));
    SvgPlot responseTime("Memory list: response time", "Answer", "Seconds");
    responseTime.Add(std::move(times));
    outHtml << accuracy.Svg() << responseTime.Svg();
}

void MatchingPlots(const Participant& inParticipant, std::ostringstream& outHtml)
{
    // One line per grid size, so that boards of one size compare with each other.
    std::map<std::string, std::pair<SvgPlot::Series, SvgPlot::Series>> bySize;
    for (size_t i = 0; i < inParticipant.Boards.size(); ++i)
    {
        const MatchingPacket& board = *inParticipant.Boards[i];
        // The first board of a size creates its pair of empty series. The map sorts sizes as text,
        // which sets the order of the lines.
        auto& [accuracies, times] = bySize[board.GridSize];
        accuracies.Name = times.Name = board.GridSize;
        // The x value is the place among all the participant's boards, not among those of one
        // size: boards of sizes A, B, A give A the points 1 and 3 and B the point 2.
        accuracies.Points.emplace_back(static_cast<double>(i + 1), board.Accuracy);
        times.Points.emplace_back(static_cast<double>(i + 1), board.TimeSpent);
    }
    SvgPlot accuracy("Matching: accuracy per board, by grid size", "Board", "Share of turns matched");
    accuracy.SetYRange(0, 1);
    SvgPlot time("Matching: time per board, by grid size", "Board", "Seconds");
    for (auto& [size, series] : bySize)
    {
        accuracy.Add(std::move(series.first));
        time.Add(std::move(series.second));
    }
    outHtml << accuracy.Svg() << time.Svg();
}
} // namespace

std::string PilotReport::Html(const std::vector<FileCheck>& inChecks,
                              const std::vector<MemoryListPacket>& inMemoryList,
                              const std::vector<MatchingPacket>& inMatching)
{
    // Keeps the IDs in order of first appearance, since the map alone would sort them.
    std::vector<std::string> order;
    std::map<std::string, Participant> participants;
    const auto participant = [&](const std::string& inID) -> Participant&
    {
        // Has to be asked before the lookup below, which itself inserts a missing ID. The returned
        // reference stays valid when more participants are added, as a std::map does not move its
        // entries.
        if (!participants.contains(inID))
        {
            order.push_back(inID);
        }
        return participants[inID];
    };
    for (const auto& [record, number] : RecordNumbering::Number(inMemoryList))
    {
        Participant& entry = participant(record->ParticipantID);
        entry.Installations.insert(record->GUID);
        entry.Languages.insert(record->Language);
        entry.Answers.push_back(record);
    }
    // Runs after the memory list, so participants who have only boards come after all those with
    // answers.
    for (const auto& [record, number] : RecordNumbering::Number(inMatching))
    {
        Participant& entry = participant(record->ParticipantID);
        entry.Installations.insert(record->GUID);
        entry.Languages.insert(record->Language);
        entry.Boards.push_back(record);
    }

    std::ostringstream html;
    html
        << "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Pilot report</title><style>"
        << STYLE << "</style></head><body><h1>Pilot report</h1>";
    Findings(inChecks, html);
    html << "<h2>Participants and rounds</h2><table><thead><tr><th>Participant</th><th>Installations</th>"
            "<th>Languages</th><th>Memory list answers</th><th>Matching boards</th></tr></thead><tbody>";
    for (const std::string& id : order)
    {
        // Finds an existing entry in each case, because an ID enters the order only together with
        // its map entry.
        const Participant& entry = participants[id];
        html << "<tr><td>" << HtmlText::Escape(ParticipantName(id)) << "</td><td>"
             << Joined(entry.Installations) << "</td><td>" << Joined(entry.Languages) << "</td><td>"
             << entry.Answers.size() << "</td><td>" << entry.Boards.size() << "</td></tr>";
    }
    html << "</tbody></table>";
    // Without records the table above has only its head, so a sentence says why.
    if (order.empty())
    {
        html << "<p>The record files hold no records.</p>";
    }
    html << "<p>Answers and boards are counted in record order. The false-memory rate is the share of the "
            "never-shown "
            "words of a list that the participant picked.</p>";
    for (const std::string& id : order)
    {
        const Participant& entry = participants[id];
        html << "<section><h2>Participant " << HtmlText::Escape(ParticipantName(id))
             << "</h2><div class=\"plots\">";
        // A task the participant never did gets no empty plots.
        if (!entry.Answers.empty())
        {
            MemoryListPlots(entry, html);
        }
        if (!entry.Boards.empty())
        {
            MatchingPlots(entry, html);
        }
        html << "</div></section>";
    }
    html << "</body></html>\n";
    return html.str();
}
