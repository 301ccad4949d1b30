/*
 * Renders a StudySummary as the HTML summary section of the study's page. Html() puts the key
 * figures on top, then the attention list and the chart of rounds per day in one column, and the
 * tasks' own figures and the language table in the other. The helpers in the unnamed namespace
 * build one block each and only read the summary. The public functions format numbers, counts and
 * quartiles, and the blocks here share some of them. Text taken from records is escaped where it
 * enters the markup.
 */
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
// Takes the place of a number when there is none: no dated day, a value that is not finite, or
// quartiles of no values.
constexpr const char* NO_DATA = "–";

// What one and several rounds of a task are called ("memory list answer"); a type that names none is
// counted as records of its table.
std::string OneName(const RecordAnalysis& inAnalysis)
{
    return inAnalysis.Type.RecordName.empty() ? inAnalysis.Type.Table + " record"
                                              : inAnalysis.Type.RecordName;
}

std::string ManyName(const RecordAnalysis& inAnalysis)
{
    return inAnalysis.Type.RecordsName.empty() ? inAnalysis.Type.Table + " records"
                                               : inAnalysis.Type.RecordsName;
}

std::string KeyFigure(const std::string& inValue, const std::string& inLabel, const std::string& inNote = "")
{
    return "<div class=\"figure\"><b>" + inValue + "</b><span>" + inLabel + "</span>" +
           (inNote.empty() ? "" : "<small>" + inNote + "</small>") + "</div>";
}

// Serves the free functions of this file only. Inside SummarySection's members the name Figure
// means the class's own function, which formats a double and hides this one.
std::string Figure(size_t inCount, const char* inOne, const char* inMany, const std::string& inNote = "")
{
    return KeyFigure(std::to_string(inCount), inCount == 1 ? inOne : inMany, inNote);
}

std::string Days(const StudySummary& inSummary)
{
    std::string first, last;
    size_t days = 0;
    // The map is sorted and its days are written year first, so the first and last keys seen are
    // the earliest and latest day. Rounds on 2024-03-01, 2024-03-02 and 2024-03-05 give 3 days,
    // "2024-03-01 to 2024-03-05": days with rounds are counted, not the length of the span.
    for (const auto& [day, rounds] : inSummary.RoundsByDay())
    {
        if (!day.empty())
        {
            first = first.empty() ? day : first;
            last = day;
            ++days;
        }
    }
    // Undated rounds are mentioned only when no round has a date; a single day is shown without
    // "to".
    return days == 0 ? KeyFigure(NO_DATA, "days with rounds", "records not dated")
                     : KeyFigure(std::to_string(days), days == 1 ? "day with rounds" : "days with rounds",
                                 first == last ? first : first + " to " + last);
}

std::string KeyFigures(const StudySummary& inSummary)
{
    const auto cheats = [](const StudySummary::TaskRounds& inRounds) {
        return inRounds.Cheats == 0 ? std::string()
                                    : "+ " + std::to_string(inRounds.Cheats) + " with cheats on";
    };
    std::string html = "<div class=\"figures\">" +
                       Figure(inSummary.ParticipantCount(), "participant", "participants") +
                       Figure(inSummary.InstallationCount(), "installation", "installations");
    for (size_t task = 0; task < inSummary.TaskCount(); ++task)
    {
        const RecordAnalysis& analysis = RecordAnalyses::All()[task];
        const StudySummary::TaskRounds& rounds = inSummary.Rounds(task);
        // The names are temporaries, but they live until the whole statement ends, and Figure()
        // has built its own string by then.
        html += Figure(rounds.Counted, OneName(analysis).c_str(), ManyName(analysis).c_str(), cheats(rounds));
    }
    return html + Days(inSummary) + "</div>";
}

// Six names give "a, b, c, d and 2 more". The items go in as they are, so the caller escapes them
// first.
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

// Enough of a GUID to recognise an installation in a line of text. It has to be cut before it is
// escaped, or the cut could fall inside an HTML entity.
std::string ShortGUID(const std::string& inGUID)
{
    return inGUID.size() > 8 ? inGUID.substr(0, 8) + "…" : inGUID;
}

// Each condition that holds adds one sentence to the list, and one that does not hold adds
// nothing, so an empty list means that nothing was found. The items are placed in the page as
// markup, which is why IDs and GUIDs are escaped while the sentences are put together.
std::string Attention(const StudySummary& inSummary)
{
    std::vector<std::string> items;
    size_t cheats = 0;
    for (size_t task = 0; task < inSummary.TaskCount(); ++task)
    {
        cheats += inSummary.Rounds(task).Cheats;
    }
    if (cheats > 0)
    {
        items.push_back(SummarySection::Count(cheats, "round was", "rounds were") +
                        " played with cheats on: marked in the participants' sections and left out of every "
                        "figure of this page");
    }
    if (const size_t without = inSummary.InstallationsWithoutID(); without > 0)
    {
        size_t rounds = 0;
        // The lookup cannot fail here, because a count above 0 means that the NO_ID entry exists.
        // The rounds added up include those played with cheats on, unlike the key figures.
        for (const StudySummary::Installation& installation :
             inSummary.Participants().at(StudySummary::NO_ID).Installations)
        {
            rounds += installation.Rounds.size();
        }
        items.push_back(SummarySection::Count(without, "installation has", "installations have") +
                        " rounds without a participant ID (empty or \"nil\"): " +
                        SummarySection::Count(rounds, "round", "rounds"));
    }
    if (const auto shared = inSummary.SharedIDs(); !shared.empty())
    {
        std::vector<std::string> names;
        for (const auto& [id, installations] : shared)
        {
            // The number after "on" is how many installations use this ID.
            names.push_back("<q>" + HtmlText::Escape(id) + "</q> on " + std::to_string(installations));
        }
        items.push_back(SummarySection::Count(shared.size(), "participant ID is", "participant IDs are") +
                        " used on several installations: " + Listed(names));
    }
    if (inSummary.SentIsKnown())
    {
        if (const auto unsent = inSummary.UnsentInstallations(); !unsent.empty())
        {
            std::vector<std::string> names;
            for (const auto& [installation, id] : unsent)
            {
                // The number at the end is how many unsent records the installation holds under
                // this ID. An installation used under two IDs can therefore appear twice, once
                // with each.
                names.push_back(HtmlText::Escape(ShortGUID(installation->GUID)) + " (" +
                                (id.empty() ? std::string("no ID") : HtmlText::Escape(id)) + ", " +
                                std::to_string(installation->Unsent) + ")");
            }
            items.push_back(SummarySection::Count(unsent.size(), "installation holds", "installations hold") +
                            " records not yet sent to the database: " + Listed(names));
        }
    }
    if (inSummary.SourcesWithFindings() > 0)
    {
        // Inconsistent records are counted over all sources, so their number can be larger than
        // that of the sources with findings.
        items.push_back("Findings in " + std::to_string(inSummary.SourcesWithFindings()) + " of " +
                        SummarySection::Count(inSummary.Sources(), "source", "sources") + " (" +
                        SummarySection::Count(inSummary.InconsistentRecords(), "inconsistent record",
                                              "inconsistent records") +
                        "): see the check below");
    }
    if (inSummary.Repeats() > 0)
    {
        items.push_back(SummarySection::Count(inSummary.Repeats(), "record repeats an earlier one",
                                              "records repeat earlier ones") +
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
    std::string html = "<table><caption>Rounds by language</caption><thead><tr><th>Language</th>";
    // The heading cells follow RecordAnalyses::All(), and each row's counts have one entry per
    // task in the same order, zeros included, so the columns line up.
    for (const RecordAnalysis& analysis : RecordAnalyses::All())
    {
        html +=
            "<th class=\"n\">" + HtmlText::Escape(SummarySection::Capitalised(ManyName(analysis))) + "</th>";
    }
    html += "</tr></thead><tbody>";
    for (const auto& [language, rounds] : inSummary.RoundsByLanguage())
    {
        // Rounds whose record gives no language are grouped under the empty key.
        html +=
            "<tr><td>" + (language.empty() ? std::string("(none)") : HtmlText::Escape(language)) + "</td>";
        for (size_t count : rounds)
        {
            html += "<td class=\"n\">" + std::to_string(count) + "</td>";
        }
        html += "</tr>";
    }
    return html + "</tbody></table>";
}

// Each task's own figures, in the tasks' order.
std::string Measures(const StudySummary& inSummary)
{
    std::string html;
    for (size_t task = 0; task < inSummary.TaskCount(); ++task)
    {
        // A task without figures of its own has a null entry and adds nothing to the page.
        if (const TaskFigures* figures = inSummary.Figures(task))
        {
            html += figures->Html();
        }
    }
    return html;
}

// Builds one series per task and one category per day. Each call of add() appends one label and
// one value to every series, which keeps the labels and the values of all series the same length.
std::string ByDay(const StudySummary& inSummary)
{
    SvgBarChart chart("Rounds per day", "Day (UTC)", "Rounds", 460, 230);
    std::vector<std::string> days;
    std::vector<SvgBarChart::Series> series;
    for (const RecordAnalysis& analysis : RecordAnalyses::All())
    {
        series.push_back({SummarySection::Capitalised(ManyName(analysis)), {}});
    }
    const auto add = [&](const std::string& inDay, const std::vector<size_t>& inRounds)
    {
        // Drops the year and its hyphen, so "2024-03-05" becomes "03-05". A day that is not empty
        // has ten characters, as StudySummary::DayOf() makes it.
        days.push_back(inDay.empty() ? "undated" : inDay.substr(5));
        for (size_t task = 0; task < series.size(); ++task)
        {
            series[task].Values.push_back(static_cast<double>(inRounds[task]));
        }
    };
    for (const auto& [day, rounds] : inSummary.RoundsByDay())
    {
        // The empty key sorts before every date, so it is passed over here and added after the
        // loop.
        if (!day.empty())
        {
            add(day, rounds);
        }
    }
    // Undated records come last.
    if (const auto undated = inSummary.RoundsByDay().find(""); undated != inSummary.RoundsByDay().end())
    {
        add("", undated->second);
    }
    chart.SetCategories(std::move(days));
    for (SvgBarChart::Series& tasks : series)
    {
        chart.Add(std::move(tasks));
    }
    return chart.Svg();
}
} // namespace

// Formats 0.7345 with two decimals as "0.73". NaN, which a rate without items gives, and infinity
// become the dash instead of "nan" or "inf" in the page.
std::string SummarySection::Figure(double inValue, int inDecimals)
{
    if (!std::isfinite(inValue))
    {
        return NO_DATA;
    }
    char text[48];
    // The size passed bounds the text: a number too long for the buffer is cut off, not written
    // past its end.
    std::snprintf(text, sizeof text, "%.*f", inDecimals, inValue);
    return text;
}

std::string SummarySection::Count(size_t inCount, const char* inOne, const char* inMany)
{
    return std::to_string(inCount) + " " + (inCount == 1 ? inOne : inMany);
}

// Gives four cells in the order count, lower quartile, median, upper quartile, without a row
// around them; a table that uses them needs its headings in that order.
std::string SummarySection::QuartileCells(const Quartiles& inQuartiles, int inDecimals)
{
    return "<td class=\"n\">" + std::to_string(inQuartiles.Count) + "</td><td class=\"n\">" +
           Figure(inQuartiles.Lower, inDecimals) + "</td><td class=\"n\"><b>" +
           Figure(inQuartiles.Median, inDecimals) + "</b></td><td class=\"n\">" +
           Figure(inQuartiles.Upper, inDecimals) + "</td>";
}

std::string SummarySection::Spread(const Quartiles& inQuartiles, int inDecimals)
{
    // Without values a single dash stands for the whole text, not one for each quartile. Otherwise
    // the result reads like "0.75 (0.60–0.90)", with the median in bold.
    if (inQuartiles.Count == 0)
    {
        return NO_DATA;
    }
    return "<b>" + Figure(inQuartiles.Median, inDecimals) + "</b> (" + Figure(inQuartiles.Lower, inDecimals) +
           "–" + Figure(inQuartiles.Upper, inDecimals) + ")";
}

std::string SummarySection::Capitalised(const std::string& inText)
{
    std::string text = inText;
    // Changes only the letters a to z, whatever the locale, so a text that starts with a digit or
    // a letter outside ASCII stays as it is. "memory list answers" becomes "Memory list answers".
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
    {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

// The closing note tells readers how the figures are made, in fixed text. The rule on cheats it
// states is kept by StudySummary::Add(), so a change there needs a change of the wording here.
std::string SummarySection::Html(const StudySummary& inSummary)
{
    return "<section id=\"summary\">" + KeyFigures(inSummary) + "<div class=\"columns\"><div>" +
           Attention(inSummary) + "<div class=\"panel chart\">" + ByDay(inSummary) + "</div></div><div>" +
           "<div class=\"panel\">" + Measures(inSummary) + ByLanguage(inSummary) + "</div></div></div>" +
           "<p class=\"note\">Figures count each record once and leave out rounds played with cheats on. "
           "Quartiles "
           "are R's default (type 7). Days are UTC days of the records' <code>RecordedAt</code>; languages "
           "are "
           "the words' language where the record names it, else the display language. A turn's time runs "
           "from "
           "the previous turn, the first from the moment the cards were turned face down.</p></section>";
}
