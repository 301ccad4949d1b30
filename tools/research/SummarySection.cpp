#include "SummarySection.h"

#include "HtmlText.h"
#include "SvgBarChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// The names listed in an attention line before "and N more".
constexpr size_t LISTED = 4;
constexpr const char* NO_DATA = "–";

std::string Count(size_t inCount, const char* inOne, const char* inMany)
{
    return std::to_string(inCount) + " " + (inCount == 1 ? inOne : inMany);
}

std::string KeyFigure(const std::string& inValue, const std::string& inLabel, const std::string& inNote = "")
{
    return "<div class=\"figure\"><b>" + inValue + "</b><span>" + inLabel + "</span>" +
           (inNote.empty() ? "" : "<small>" + inNote + "</small>") + "</div>";
}

std::string Figure(size_t inCount, const char* inOne, const char* inMany, const std::string& inNote = "")
{
    return KeyFigure(std::to_string(inCount), inCount == 1 ? inOne : inMany, inNote);
}

std::string QuartileCells(const Quartiles& inQuartiles, int inDecimals)
{
    return "<td class=\"n\">" + std::to_string(inQuartiles.Count) + "</td><td class=\"n\">" +
           SummarySection::Figure(inQuartiles.Lower, inDecimals) + "</td><td class=\"n\"><b>" +
           SummarySection::Figure(inQuartiles.Median, inDecimals) + "</b></td><td class=\"n\">" +
           SummarySection::Figure(inQuartiles.Upper, inDecimals) + "</td>";
}

// A median with its quartiles in one cell: "12.5 (10.1–14.0)".
std::string Spread(const Quartiles& inQuartiles, int inDecimals)
{
    if (inQuartiles.Count == 0)
    {
        return NO_DATA;
    }
    return "<b>" + SummarySection::Figure(inQuartiles.Median, inDecimals) + "</b> (" +
           SummarySection::Figure(inQuartiles.Lower, inDecimals) + "–" +
           SummarySection::Figure(inQuartiles.Upper, inDecimals) + ")";
}

std::string Days(const StudySummary& inSummary)
{
    std::string first, last;
    size_t days = 0;
    for (const auto& [day, rounds] : inSummary.RoundsByDay())
    {
        if (!day.empty())
        {
            first = first.empty() ? day : first;
            last = day;
            ++days;
        }
    }
    return days == 0 ? KeyFigure(NO_DATA, "days with rounds", "records not dated")
                     : KeyFigure(std::to_string(days), days == 1 ? "day with rounds" : "days with rounds",
                                 first == last ? first : first + " to " + last);
}

std::string KeyFigures(const StudySummary& inSummary)
{
    const StudySummary::TaskRounds& answers = inSummary.MemoryListRounds();
    const StudySummary::TaskRounds& boards = inSummary.MatchingRounds();
    const auto cheats = [](const StudySummary::TaskRounds& inRounds) {
        return inRounds.Cheats == 0 ? std::string()
                                    : "+ " + std::to_string(inRounds.Cheats) + " with cheats on";
    };
    return "<div class=\"figures\">" + Figure(inSummary.ParticipantCount(), "participant", "participants") +
           Figure(inSummary.InstallationCount(), "installation", "installations") +
           Figure(answers.Counted, "memory list answer", "memory list answers", cheats(answers)) +
           Figure(boards.Counted, "matching board", "matching boards", cheats(boards)) + Days(inSummary) +
           "</div>";
}

std::string Listed(const std::vector<std::string>& inItems)
{
    std::string text;
    for (size_t i = 0; i < inItems.size() && i < LISTED; ++i)
    {
        text += (i == 0 ? "" : ", ") + inItems[i];
    }
    if (inItems.size() > LISTED)
    {
        text += " and " + std::to_string(inItems.size() - LISTED) + " more";
    }
    return text;
}

std::string ShortGUID(const std::string& inGUID)
{
    return inGUID.size() > 8 ? inGUID.substr(0, 8) + "…" : inGUID;
}

std::string Attention(const StudySummary& inSummary)
{
    std::vector<std::string> items;
    const size_t cheats = inSummary.MemoryListRounds().Cheats + inSummary.MatchingRounds().Cheats;
    if (cheats > 0)
    {
        items.push_back(Count(cheats, "round was", "rounds were") +
                        " played with cheats on: marked in the participants' sections and left out of every "
                        "figure of this page");
    }
    if (const size_t without = inSummary.InstallationsWithoutID(); without > 0)
    {
        size_t rounds = 0;
        for (const StudySummary::Installation& installation :
             inSummary.Participants().at(StudySummary::NO_ID).Installations)
        {
            rounds += installation.Rounds.size();
        }
        items.push_back(
            Count(without, "installation has", "installations have") +
            " rounds without a participant ID (empty or \"nil\"): " + Count(rounds, "round", "rounds"));
    }
    if (const auto shared = inSummary.SharedIDs(); !shared.empty())
    {
        std::vector<std::string> names;
        for (const auto& [id, installations] : shared)
        {
            names.push_back("<q>" + HtmlText::Escape(id) + "</q> on " + std::to_string(installations));
        }
        items.push_back(Count(shared.size(), "participant ID is", "participant IDs are") +
                        " used on several installations: " + Listed(names));
    }
    if (inSummary.SentIsKnown())
    {
        if (const auto unsent = inSummary.UnsentInstallations(); !unsent.empty())
        {
            std::vector<std::string> names;
            for (const auto& [installation, id] : unsent)
            {
                names.push_back(HtmlText::Escape(ShortGUID(installation->GUID)) + " (" +
                                (id.empty() ? std::string("no ID") : HtmlText::Escape(id)) + ", " +
                                std::to_string(installation->Unsent) + ")");
            }
            items.push_back(Count(unsent.size(), "installation holds", "installations hold") +
                            " records not yet sent to the database: " + Listed(names));
        }
    }
    if (inSummary.SourcesWithFindings() > 0)
    {
        items.push_back(
            "Findings in " + std::to_string(inSummary.SourcesWithFindings()) + " of " +
            Count(inSummary.Sources(), "source", "sources") + " (" +
            Count(inSummary.InconsistentRecords(), "inconsistent record", "inconsistent records") +
            "): see the check below");
    }
    if (inSummary.Repeats() > 0)
    {
        items.push_back(
            Count(inSummary.Repeats(), "record repeats an earlier one", "records repeat earlier ones") +
            " and " + (inSummary.Repeats() == 1 ? "is" : "are") + " counted once");
    }
    std::string html = "<div class=\"panel attention\"><h2>Needs attention</h2>";
    if (items.empty())
    {
        return html + "<p class=\"sound\">Nothing: every record is sound, sent and has its own ID.</p></div>";
    }
    html += "<ul>";
    for (const std::string& item : items)
    {
        html += "<li>" + item + "</li>";
    }
    return html + "</ul></div>";
}

std::string ByLanguage(const StudySummary& inSummary)
{
    std::string html = "<table><caption>Rounds by language</caption><thead><tr><th>Language</th>"
                       "<th class=\"n\">Answers</th><th class=\"n\">Boards</th></tr></thead><tbody>";
    for (const auto& [language, rounds] : inSummary.RoundsByLanguage())
    {
        html += "<tr><td>" + (language.empty() ? std::string("(none)") : HtmlText::Escape(language)) +
                "</td><td class=\"n\">" + std::to_string(rounds.first) + "</td><td class=\"n\">" +
                std::to_string(rounds.second) + "</td></tr>";
    }
    return html + "</tbody></table>";
}

std::string MemoryListMeasures(const StudySummary& inSummary)
{
    std::string html =
        "<table><caption>Memory list, per answer</caption><thead><tr><th>Measure</th><th>Unit</th>"
        "<th class=\"n\">n</th><th class=\"n\">Q1</th><th class=\"n\">Median</th>"
        "<th class=\"n\">Q3</th></tr></thead><tbody>";
    html += "<tr><td>Accuracy</td><td>share, 0–1</td>" + QuartileCells(inSummary.MemoryListAccuracy(), 2) +
            "</tr>";
    html += "<tr><td>Response time</td><td>s</td>" + QuartileCells(inSummary.ResponseSeconds(), 1) + "</tr>";
    html += "<tr><td>False-alarm rate</td><td>share of never-shown words picked</td>" +
            QuartileCells(inSummary.FalseAlarmRate(), 2) + "</tr>";
    html += "<tr><td>Critical-word endorsement</td><td>share of answers</td><td colspan=\"4\">";
    if (const auto critical = inSummary.CriticalWordEndorsement(); !critical)
    {
        html += "unknown: the word lists could not be read";
    }
    else if (critical->Known == 0)
    {
        html += "unknown: no answer's list is in the word pool file";
    }
    else if (critical->Lures == 0)
    {
        html += "none of " + Count(critical->Known, "answer", "answers") +
                " of a known list left its critical word unshown";
    }
    else
    {
        html += "<b>" +
                SummarySection::Figure(
                    static_cast<double>(critical->Picked) / static_cast<double>(critical->Lures), 2) +
                "</b>: picked in " + std::to_string(critical->Picked) + " of " +
                Count(critical->Lures, "answer", "answers") + " that did not show it";
    }
    return html + "</td></tr></tbody></table>";
}

std::string MatchingMeasures(const StudySummary& inSummary)
{
    std::string html =
        "<table><caption>Matching, per board: median (Q1–Q3)</caption><thead><tr><th>Board</th>"
        "<th class=\"n\">Boards</th><th class=\"n\">Turns</th><th class=\"n\">Time, s</th>"
        "<th class=\"n\">Turn time, s</th><th class=\"n\">Accuracy</th></tr></thead><tbody>";
    const auto sizes = inSummary.BoardSizes();
    for (const StudySummary::BoardSize& size : sizes)
    {
        html += "<tr><td>" + HtmlText::Escape(size.GridSize) + "</td><td class=\"n\">" +
                std::to_string(size.Boards) + "</td><td class=\"n\">" + Spread(size.Turns, 0) +
                "</td><td class=\"n\">" + Spread(size.Seconds, 1) + "</td><td class=\"n\">" +
                Spread(size.TurnSeconds, 2) + "</td><td class=\"n\">" + Spread(size.Accuracy, 2) +
                "</td></tr>";
    }
    if (sizes.empty())
    {
        html += "<tr><td colspan=\"6\">No boards yet.</td></tr>";
    }
    return html + "</tbody></table>";
}

std::string ByDay(const StudySummary& inSummary)
{
    SvgBarChart chart("Rounds per day", "Day (UTC)", "Rounds", 460, 230);
    std::vector<std::string> days;
    SvgBarChart::Series answers{"Memory list answers", {}};
    SvgBarChart::Series boards{"Matching boards", {}};
    for (const auto& [day, rounds] : inSummary.RoundsByDay())
    {
        // Dates sort before the empty text of undated records, so "undated" comes last.
        days.push_back(day.empty() ? "undated" : day.substr(5));
        answers.Values.push_back(static_cast<double>(rounds.first));
        boards.Values.push_back(static_cast<double>(rounds.second));
    }
    if (!days.empty() && inSummary.RoundsByDay().begin()->first.empty())
    {
        std::rotate(days.begin(), days.begin() + 1, days.end());
        std::rotate(answers.Values.begin(), answers.Values.begin() + 1, answers.Values.end());
        std::rotate(boards.Values.begin(), boards.Values.begin() + 1, boards.Values.end());
    }
    chart.SetCategories(std::move(days));
    chart.Add(std::move(answers));
    chart.Add(std::move(boards));
    return chart.Svg();
}
} // namespace

std::string SummarySection::Figure(double inValue, int inDecimals)
{
    if (!std::isfinite(inValue))
    {
        return NO_DATA;
    }
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", inDecimals, inValue);
    return text;
}

std::string SummarySection::Html(const StudySummary& inSummary)
{
    return "<section id=\"summary\">" + KeyFigures(inSummary) + "<div class=\"columns\"><div>" +
           Attention(inSummary) + "<div class=\"panel chart\">" + ByDay(inSummary) + "</div></div><div>" +
           "<div class=\"panel\">" + MemoryListMeasures(inSummary) + MatchingMeasures(inSummary) +
           ByLanguage(inSummary) + "</div></div></div>" +
           "<p class=\"note\">Figures count each record once and leave out rounds played with cheats on. "
           "Quartiles "
           "are R's default (type 7). Days are UTC days of the records' <code>RecordedAt</code>; languages "
           "are "
           "the words' language where the record names it, else the display language. A turn's time runs "
           "from "
           "the previous turn, the first from the moment the cards were turned face down.</p></section>";
}
