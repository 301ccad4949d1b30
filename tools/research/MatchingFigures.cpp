/*
 * Collects the matching boards' figures by grid size and renders them as an HTML table of medians
 * and quartiles. Each added record appends its values to the lists kept under its grid-size text.
 * BoardSizes condenses those lists into quartiles on every call, so Html also covers records added
 * since the last one.
 */
#include "MatchingFigures.h"

#include "HtmlText.h"
#include "RecordAnalysis.h"
#include "SummarySection.h"

#include <algorithm>
#include <charconv>

namespace
{
// Reads the columns up to the "x" and the rows after it, so "4x3" gives 12. Text that doesn't
// parse counts as 0 cells and therefore sorts first.
int CellCount(const std::string& inGridSize)
{
    int columns = 0, rows = 0;
    const char* end = inGridSize.data() + inGridSize.size();
    const auto [x, error] = std::from_chars(inGridSize.data(), end, columns);
    // The test against the end must precede reading *x, since a text of digits alone leaves x at
    // the end.
    if (error != std::errc() || x == end || *x != 'x' || std::from_chars(x + 1, end, rows).ec != std::errc())
    {
        return 0;
    }
    return columns * rows;
}
} // namespace

void MatchingFigures::Add(const RecordRef& inRecord)
{
    Add(inRecord.As<MatchingPacket>());
}

void MatchingFigures::Add(const MatchingPacket& inRecord)
{
    // The key is the text itself, so 3x4 and 4x3 stay separate rows although both have 12 cells.
    BoardFigures& figures = _boards[inRecord.GridSize];
    figures.Turns.push_back(inRecord.NumOfTurns);
    figures.Seconds.push_back(inRecord.TimeSpent);
    figures.Accuracy.push_back(inRecord.Accuracy);
    // The first turn counts from the moment the cards were turned face down.
    float previous = 0.0f;
    // Timings run on through the board, so a turn's length is the difference to the one before:
    // 2.0, 5.5 and 7.0 give 2.0, 3.5 and 1.5.
    for (const MatchingTurn& turn : inRecord.Turns)
    {
        figures.TurnSeconds.push_back(turn.Timing - previous);
        previous = turn.Timing;
    }
}

std::vector<MatchingFigures::BoardSize> MatchingFigures::BoardSizes() const
{
    std::vector<BoardSize> sizes;
    for (const auto& [gridSize, figures] : _boards)
    {
        sizes.push_back({gridSize, figures.Turns.size(), Quartiles::Of(figures.Turns),
                         Quartiles::Of(figures.Seconds), Quartiles::Of(figures.TurnSeconds),
                         Quartiles::Of(figures.Accuracy)});
    }
    // The map yields sizes in text order, with "10x4" before "4x4"; sorting by cells puts 16
    // before 40. The stable sort keeps text order among equal counts.
    std::stable_sort(sizes.begin(), sizes.end(),
                     [](const BoardSize& inLeft, const BoardSize& inRight)
                     { return CellCount(inLeft.GridSize) < CellCount(inRight.GridSize); });
    return sizes;
}

std::string MatchingFigures::Html() const
{
    std::string html =
        "<table><caption>Matching, per board: median (Q1–Q3)</caption><thead><tr><th>Board</th>"
        "<th class=\"n\">Boards</th><th class=\"n\">Turns</th><th class=\"n\">Time, s</th>"
        "<th class=\"n\">Turn time, s</th><th class=\"n\">Accuracy</th></tr></thead><tbody>";
    const auto sizes = BoardSizes();
    for (const BoardSize& size : sizes)
    {
        html += "<tr><td>" + HtmlText::Escape(size.GridSize) + "</td><td class=\"n\">" +
                std::to_string(size.Boards) + "</td><td class=\"n\">" +
                SummarySection::Spread(size.Turns, 0) + "</td><td class=\"n\">" +
                SummarySection::Spread(size.Seconds, 1) + "</td><td class=\"n\">" +
                SummarySection::Spread(size.TurnSeconds, 2) + "</td><td class=\"n\">" +
                SummarySection::Spread(size.Accuracy, 2) + "</td></tr>";
    }
    if (sizes.empty())
    {
        html += "<tr><td colspan=\"6\">No boards yet.</td></tr>";
    }
    return html + "</tbody></table>";
}
