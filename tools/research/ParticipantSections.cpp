#include "ParticipantSections.h"

#include "HtmlText.h"
#include "SummarySection.h"
#include "SvgPlot.h"

#include <map>

namespace
{
std::string ParticipantName(const std::string& inID)
{
    return inID == StudySummary::NO_ID ? "(no participant ID)" : inID;
}

// An installation's name in a legend: the start of its identifier, enough to tell a participant's phones
// apart.
std::string SeriesName(const std::string& inName, const std::string& inGUID, bool inSeveral)
{
    return inSeveral ? inName + ", " + inGUID.substr(0, 8) : inName;
}

std::string RoundText(const StudySummary::Round& inRound)
{
    std::string text = std::to_string(inRound.Number) + ": ";
    if (!inRound.MemoryList)
    {
        text += HtmlText::Escape(inRound.GridSize) + " ";
    }
    text += SummarySection::Figure(inRound.Accuracy, 2) + ", " + SummarySection::Figure(inRound.Seconds, 1) +
            " s";
    return inRound.Cheats
               ? "<span class=\"cheats\" title=\"played with cheats on; left out of every figure\">" + text +
                     " (cheats)</span>"
               : "<span>" + text + "</span>";
}

std::string Rounds(const StudySummary::Installation& inInstallation, bool inMemoryList)
{
    std::string html;
    for (const StudySummary::Round& round : inInstallation.Rounds)
    {
        if (round.MemoryList == inMemoryList)
        {
            html += (html.empty() ? "" : "; ") + RoundText(round);
        }
    }
    return html.empty() ? "–" : html;
}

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

std::string Plots(const StudySummary::Participant& inParticipant)
{
    const bool several = inParticipant.Installations.size() > 1;
    SvgPlot accuracy("Memory list: accuracy and false-memory rate", "Answer (within the installation)",
                     "Share, 0–1");
    accuracy.SetYRange(0, 1);
    SvgPlot responseTime("Memory list: response time", "Answer (within the installation)", "Seconds");
    SvgPlot boardAccuracy("Matching: accuracy per board, by grid size", "Board (within the installation)",
                          "Share of turns matched");
    boardAccuracy.SetYRange(0, 1);
    SvgPlot boardTime("Matching: time per board, by grid size", "Board (within the installation)", "Seconds");
    bool answers = false, boards = false;
    for (const StudySummary::Installation& installation : inParticipant.Installations)
    {
        SvgPlot::Series accuracies{SeriesName("Accuracy", installation.GUID, several), {}};
        SvgPlot::Series falseMemories{SeriesName("False-memory rate", installation.GUID, several), {}};
        SvgPlot::Series times{SeriesName("Response time", installation.GUID, several), {}};
        std::map<std::string, std::pair<SvgPlot::Series, SvgPlot::Series>> bySize;
        for (const StudySummary::Round& round : installation.Rounds)
        {
            if (round.Cheats)
            {
                continue;
            }
            const double x = round.Number;
            if (round.MemoryList)
            {
                accuracies.Points.emplace_back(x, round.Accuracy);
                falseMemories.Points.emplace_back(x, round.FalseMemoryRate);
                times.Points.emplace_back(x, round.Seconds);
                answers = true;
                continue;
            }
            auto& [sizeAccuracies, sizeTimes] = bySize[round.GridSize];
            sizeAccuracies.Name = sizeTimes.Name = SeriesName(round.GridSize, installation.GUID, several);
            sizeAccuracies.Points.emplace_back(x, round.Accuracy);
            sizeTimes.Points.emplace_back(x, round.Seconds);
            boards = true;
        }
        if (!accuracies.Points.empty())
        {
            accuracy.Add(std::move(accuracies));
            accuracy.Add(std::move(falseMemories));
            responseTime.Add(std::move(times));
        }
        for (auto& [size, series] : bySize)
        {
            boardAccuracy.Add(std::move(series.first));
            boardTime.Add(std::move(series.second));
        }
    }
    return (answers ? accuracy.Svg() + responseTime.Svg() : std::string()) +
           (boards ? boardAccuracy.Svg() + boardTime.Svg() : "");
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
        size_t answers = 0, boards = 0, cheats = 0;
        for (const StudySummary::Installation& installation : participant.Installations)
        {
            for (const StudySummary::Round& round : installation.Rounds)
            {
                (round.MemoryList ? answers : boards) += 1;
                cheats += round.Cheats ? 1 : 0;
            }
        }
        const size_t installations = participant.Installations.size();
        html += "<details><summary><b>" + HtmlText::Escape(ParticipantName(id)) +
                "</b>: " + std::to_string(installations) +
                (installations == 1 ? " installation, " : " installations, ") + std::to_string(answers) +
                (answers == 1 ? " answer, " : " answers, ") + std::to_string(boards) +
                (boards == 1 ? " board" : " boards") +
                (cheats == 0 ? std::string() : ", " + std::to_string(cheats) + " with cheats on") +
                "</summary><table><thead><tr><th>Installation</th><th>Languages</th><th>Days</th>"
                "<th>Memory list answers</th><th>Matching boards</th></tr></thead><tbody>";
        for (const StudySummary::Installation& installation : participant.Installations)
        {
            html += "<tr><td class=\"guid\">" + HtmlText::Escape(installation.GUID) + "</td><td>" +
                    Joined(installation.Languages) + "</td><td>" + Days(installation) + "</td><td>" +
                    Rounds(installation, true) + "</td><td>" + Rounds(installation, false) + "</td></tr>";
        }
        html += "</tbody></table><div class=\"plots\">" + Plots(participant) + "</div></details>";
    }
    return html + "</section>";
}
