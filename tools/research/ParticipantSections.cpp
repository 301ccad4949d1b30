/*
 * Writes the report's section on participants as HTML: for each participant a foldable block with
 * a summary line, a table of installations and the plots of each task. Html walks the summary's
 * participants and calls the helpers for the cells and plots. Tasks are known throughout by their
 * index in RecordAnalyses::All, which each round also carries, so counts, columns and plots all
 * rest on that one order.
 */
#include "ParticipantSections.h"

#include "HtmlText.h"
#include "SummarySection.h"
#include "SvgPlot.h"

#include <cmath>
#include <map>

namespace
{
// Rounds without a participant ID are kept under a fixed key, which is replaced here by a readable
// text.
std::string ParticipantName(const std::string& inID)
{
    return inID == StudySummary::NO_ID ? "(no participant ID)" : inID;
}

// An installation's name in a legend: the start of its identifier, enough to tell a participant's phones
// apart.
std::string SeriesName(const std::string& inName, const std::string& inGUID, bool inSeveral)
{
    // Only a participant with several installations gets the longer name. An identifier shorter
    // than eight characters is taken whole.
    return inSeveral ? inName + ", " + inGUID.substr(0, 8) : inName;
}

// One round as its number, its group if it has one, its accuracy and its seconds. The group is
// escaped because it goes straight into the HTML.
std::string RoundText(const StudySummary::Round& inRound)
{
    std::string text = std::to_string(inRound.Number) + ": ";
    if (!inRound.Measures.Group.empty())
    {
        text += HtmlText::Escape(inRound.Measures.Group) + " ";
    }
    text += SummarySection::Figure(inRound.Measures.Accuracy, 2) + ", " +
            SummarySection::Figure(inRound.Measures.Seconds, 1) + " s";
    // Rounds played with cheats are still listed, but marked, so that the numbering of the rounds
    // shows no unexplained gap.
    return inRound.Cheats
               ? "<span class=\"cheats\" title=\"played with cheats on; left out of every figure\">" + text +
                     " (cheats)</span>"
               : "<span>" + text + "</span>";
}

// The rounds of one task in one installation, joined by semicolons in their stored order, or a
// dash when there are none.
std::string Rounds(const StudySummary::Installation& inInstallation, size_t inTask)
{
    std::string html;
    for (const StudySummary::Round& round : inInstallation.Rounds)
    {
        if (round.Task == inTask)
        {
            html += (html.empty() ? "" : "; ") + RoundText(round);
        }
    }
    return html.empty() ? "–" : html;
}

// The first and the last day of an installation's rounds, found by comparing the days as text, so
// their form must sort by date. The rounds need not be in order, and those without a day are
// passed over. A single day is given once, and no day at all gives a dash.
std::string Days(const StudySummary::Installation& inInstallation)
{
    std::string first, last;
    for (const StudySummary::Round& round : inInstallation.Rounds)
    {
        if (!round.Day.empty())
        {
            first = first.empty() || round.Day < first ? round.Day : first;
            last = round.Day > last ? round.Day : last;
        }
    }
    return first.empty() ? "–" : first == last ? first : first + " to " + last;
}

std::string Joined(const std::set<std::string>& inTexts)
{
    std::string text;
    for (const std::string& item : inTexts)
    {
        text += (text.empty() ? "" : ", ") + HtmlText::Escape(item);
    }
    return text;
}

// The heading of a task's column. A task without a name for its records falls back on its table's
// name.
std::string ManyName(const RecordAnalysis& inAnalysis)
{
    return SummarySection::Capitalised(inAnalysis.Type.RecordsName.empty()
                                           ? inAnalysis.Type.Table + " records"
                                           : inAnalysis.Type.RecordsName);
}

// A task's two plots: the share correct (with the false-memory rate where the task has one) and the seconds
// of each round, one line per group of rounds (a board size) and installation.
std::string TaskPlots(const StudySummary::Participant& inParticipant, size_t inTask)
{
    const RecordAnalysis& analysis = RecordAnalyses::All()[inTask];
    const bool several = inParticipant.Installations.size() > 1;
    const RecordAnalysis::Plots& titles = analysis.PlotTitles;
    SvgPlot shares(SummarySection::Capitalised(titles.AccuracyTitle), titles.RoundAxis, titles.AccuracyAxis);
    shares.SetYRange(0, 1);
    SvgPlot seconds(SummarySection::Capitalised(titles.TimeTitle), titles.RoundAxis, "Seconds");
    bool any = false;
    for (const StudySummary::Installation& installation : inParticipant.Installations)
    {
        // One entry per group holds the accuracy line and the time line together, so each group
        // appears in both plots. The map sorts the groups by name, which fixes the order of the
        // lines.
        std::map<std::string, std::pair<SvgPlot::Series, SvgPlot::Series>> byGroup;
        // Not split by group: an installation has one such line for all its rounds of the task.
        SvgPlot::Series falseMemories{SeriesName("False-memory rate", installation.GUID, several), {}};
        for (const StudySummary::Round& round : installation.Rounds)
        {
            // Rounds with cheats are left out of the plots, though the table lists them. The x
            // values are the rounds' own numbers, so a round left out leaves a gap in them.
            if (round.Cheats || round.Task != inTask)
            {
                continue;
            }
            const double x = round.Number;
            const std::string& group = round.Measures.Group;
            auto& [accuracies, times] = byGroup[group];
            accuracies.Name = SeriesName(group.empty() ? "Accuracy" : group, installation.GUID, several);
            times.Name = SeriesName(group.empty() ? titles.TimeSeries : group, installation.GUID, several);
            accuracies.Points.emplace_back(x, round.Measures.Accuracy);
            times.Points.emplace_back(x, round.Measures.Seconds);
            // A rate that is not a number has no place in the plot. When no round has a rate, the
            // line stays empty and is not added below.
            if (!std::isnan(round.Measures.FalseMemoryRate))
            {
                falseMemories.Points.emplace_back(x, round.Measures.FalseMemoryRate);
            }
            any = true;
        }
        for (auto& [group, series] : byGroup)
        {
            shares.Add(std::move(series.first));
            seconds.Add(std::move(series.second));
        }
        if (!falseMemories.Points.empty())
        {
            shares.Add(std::move(falseMemories));
        }
    }
    // Without a single plotted round there is no plot rather than an empty frame, as when a
    // participant never played the task or played it only with cheats.
    return any ? shares.Svg() + seconds.Svg() : std::string();
}

std::string Plots(const StudySummary::Participant& inParticipant)
{
    std::string html;
    for (size_t task = 0; task < RecordAnalyses::All().size(); ++task)
    {
        html += TaskPlots(inParticipant, task);
    }
    return html;
}
} // namespace

std::string ParticipantSections::Html(const StudySummary& inSummary)
{
    std::string html = "<section id=\"participants\"><h2>Participants</h2>";
    if (inSummary.Participants().empty())
    {
        return html + "<p>The records hold no rounds.</p></section>";
    }
    html += "<p class=\"note\">One line per installation; rounds are numbered within their installation and "
            "given as accuracy and seconds (response time of an answer, time of a board).</p>";
    for (const auto& [id, participant] : inSummary.Participants())
    {
        const std::vector<RecordAnalysis>& tasks = RecordAnalyses::All();
        // Starts with a zero for each task and is indexed by the round's task, which must
        // therefore be a valid index into the tasks.
        std::vector<size_t> rounds(tasks.size());
        size_t cheats = 0;
        for (const StudySummary::Installation& installation : participant.Installations)
        {
            for (const StudySummary::Round& round : installation.Rounds)
            {
                // Counts all rounds, with cheats or without. For 5 rounds of which 2 had cheats,
                // the summary line gives 5 and then adds "2 with cheats on".
                ++rounds[round.Task];
                cheats += round.Cheats ? 1 : 0;
            }
        }
        const size_t installations = participant.Installations.size();
        html += "<details><summary><b>" + HtmlText::Escape(ParticipantName(id)) +
                "</b>: " + SummarySection::Count(installations, "installation", "installations");
        for (size_t task = 0; task < tasks.size(); ++task)
        {
            html += ", " + SummarySection::Count(rounds[task], tasks[task].Type.RecordName.c_str(),
                                                 tasks[task].Type.RecordsName.c_str());
        }
        html += (cheats == 0 ? std::string() : ", " + std::to_string(cheats) + " with cheats on") +
                "</summary><table><thead><tr><th>Installation</th><th>Languages</th><th>Days</th>";
        for (const RecordAnalysis& task : tasks)
        {
            html += "<th>" + HtmlText::Escape(ManyName(task)) + "</th>";
        }
        html += "</tr></thead><tbody>";
        for (const StudySummary::Installation& installation : participant.Installations)
        {
            html += "<tr><td class=\"guid\">" + HtmlText::Escape(installation.GUID) + "</td><td>" +
                    Joined(installation.Languages) + "</td><td>" + Days(installation) + "</td>";
            // Goes through the tasks in the same order as the headings above, and writes a cell
            // even for a task without rounds, so that the columns line up.
            for (size_t task = 0; task < tasks.size(); ++task)
            {
                html += "<td>" + Rounds(installation, task) + "</td>";
            }
            html += "</tr>";
        }
        html += "</tbody></table><div class=\"plots\">" + Plots(participant) + "</div></details>";
    }
    return html + "</section>";
}
