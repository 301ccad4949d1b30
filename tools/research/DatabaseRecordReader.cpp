/*
 * Fetches the main table of every registered analysis over one connection, then has each analysis
 * turn its rows into records and gathers the rows it refuses. The main tables are all fetched
 * before the first is converted, so a failed query on one of them ends the read before any record
 * is made; the linked tables are read during the conversion. ParseTurns and ParsePresses undo the
 * text forms of two columns that describe the same turns, and either may run first, since the
 * second adds to what the first left.
 */
#include "DatabaseRecordReader.h"

#include "DatabaseFields.h"
#include "RecordAnalyses.h"
#include "engine/sql/SqlConnection.h"
#include "game/profile/JSONUtils.h"
#include "game/research/DataSender.h"
#include "game/research/MatchingTurnPress.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace
{
constexpr std::string_view WORD_SEPARATOR = DatabaseFields::WORD_SEPARATOR;

// Every column the table has: an older table lacks the columns added later, which its records then miss, as
// records written before those fields existed do.
std::string SelectOf(const RecordAnalysis& inAnalysis)
{
    // An SQL parameter cannot stand for a table name, so the name is joined into the statement; it
    // is the one of the registered record type.
    return "SELECT * FROM " + inAnalysis.Type.Table;
}

bool ParseTiming(std::string_view inText, float& outTiming)
{
    // These three spellings are matched whole and settled before from_chars; the sign is taken
    // from the first character, so "-Infinity" gives minus infinity.
    if (inText == "NaN" || inText == "Infinity" || inText == "-Infinity")
    {
        outTiming = inText == "NaN"
                        ? std::numeric_limits<float>::quiet_NaN()
                        : (inText[0] == '-' ? -1.0f : 1.0f) * std::numeric_limits<float>::infinity();
        return true;
    }
    // from_chars ignores the locale and takes neither leading spaces nor a plus sign. Reaching the
    // end of the text is part of the test: "2.5" passes, "2.5s" would otherwise pass as 2.5, and
    // empty text fails.
    const auto [end, error] = std::from_chars(inText.data(), inText.data() + inText.size(), outTiming);
    return error == std::errc() && end == inText.data() + inText.size();
}

bool Query(SqlConnection& ioConnection, const std::string& inSql, const std::string& inTable,
           SqlRowSet& outRows, std::string& outError)
{
    const SqlResult result = ioConnection.Query(inSql, {}, outRows);
    if (!result)
    {
        // The limit named here is the one Read sets on the connection, so both must go on using
        // the same constant.
        outError =
            std::string("reading ") + inTable +
            (result.TimedOut ? " took longer than " + std::to_string(DataSender::COMMAND_TIMEOUT) + " s: "
                             : " failed: ") +
            result.Error;
    }
    return static_cast<bool>(result);
}
// The rows of a table of the records' parts, when the database has that table (an older one has not).
bool ReadLinked(SqlConnection& ioConnection, const std::string& inTable, std::optional<SqlRowSet>& outRows,
                std::string& outError)
{
    // The schema is asked first because a SELECT on a table that does not exist would be a query
    // error and end the whole read.
    SqlRowSet columns;
    const SqlResult result = ioConnection.Query("SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE "
                                                "TABLE_SCHEMA = 'dbo' AND TABLE_NAME = @Table",
                                                {SqlParameter::Text("@Table", inTable)}, columns);
    if (!result)
    {
        outError = "looking up " + inTable + " failed: " + result.Error;
        return false;
    }
    // No columns means no such table: the call succeeds and outRows stays unset. A table that
    // exists but holds no rows sets outRows to an empty set instead.
    if (columns.Rows.empty())
    {
        return true;
    }
    outRows.emplace();
    return Query(ioConnection, "SELECT * FROM " + inTable, inTable, *outRows, outError);
}
} // namespace

// Cuts one turn after the other off the front of the text. The turns are built aside and reach
// ioTurns only when the whole text has been read, so a false return leaves ioTurns as it was.
// Empty text is a list of no turns.
bool DatabaseRecordReader::ParseTurns(const std::string& inText, std::vector<MatchingTurn>& ioTurns)
{
    constexpr std::string_view open = "[Selection: ", match = ", Match: ", timing = ", Timing: ";
    std::vector<MatchingTurn> outTurns;
    std::string_view rest = inText;
    while (!rest.empty())
    {
        // From the second turn on a separator must come first. A text that ends in ", " fails too:
        // nothing is left after the separator, so the next opening mark is not found.
        if (!outTurns.empty())
        {
            if (!rest.starts_with(WORD_SEPARATOR))
            {
                return false;
            }
            rest.remove_prefix(WORD_SEPARATOR.size());
        }
        // A selection holds ", " itself, so the parts are found by their whole marks. In
        // "[Selection: 1x1, 1x2, Match: True, Timing: 2.5]" the marks lie at 20 and 33 and the
        // bracket at 46, which leaves "1x1, 1x2" from 12, "True" from 29 and "2.5" from 43. The
        // order test keeps the lengths below from wrapping round, as they are unsigned.
        const size_t matchAt = rest.find(match);
        const size_t timingAt = rest.find(timing);
        const size_t close = rest.find(']');
        if (!rest.starts_with(open) || matchAt == std::string_view::npos ||
            timingAt == std::string_view::npos || close == std::string_view::npos ||
            !(matchAt < timingAt && timingAt < close))
        {
            return false;
        }
        MatchingTurn& turn = outTurns.emplace_back();
        turn.Selection = std::string(rest.substr(open.size(), matchAt - open.size()));
        const std::string_view flag = rest.substr(matchAt + match.size(), timingAt - matchAt - match.size());
        if (flag != "True" && flag != "False")
        {
            return false;
        }
        turn.Match = flag == "True";
        const size_t from = timingAt + timing.size();
        if (!ParseTiming(rest.substr(from, close - from), turn.Timing))
        {
            return false;
        }
        rest.remove_prefix(close + 1);
    }
    // Turns that hold only their presses were read from the TurnPresses column; any others are replaced.
    const bool onlyPresses = !ioTurns.empty() && std::all_of(ioTurns.begin(), ioTurns.end(),
                                                             [](const MatchingTurn& inTurn)
                                                             { return inTurn.Selection.empty(); });
    if (!onlyPresses)
    {
        ioTurns = std::move(outTurns);
        return true;
    }
    // The two lists are joined by position, so a differing number would give a turn the presses of
    // another.
    if (ioTurns.size() != outTurns.size())
    {
        return false;
    }
    // The fields are set one by one because assigning the whole turn would wipe the first card and
    // press times that ParsePresses put there.
    for (size_t i = 0; i < outTurns.size(); ++i)
    {
        ioTurns[i].Selection = std::move(outTurns[i].Selection);
        ioTurns[i].Match = outTurns[i].Match;
        ioTurns[i].Timing = outTurns[i].Timing;
    }
    return true;
}

bool DatabaseRecordReader::ParsePresses(const std::string& inText, std::vector<MatchingTurn>& ioTurns)
{
    if (inText.empty())
    {
        return true;
    }
    std::optional<std::vector<MatchingTurnPress>> presses;
    try
    {
        // FromJSON reads a list from the member "Items" of an object, so the bare array of the
        // column is wrapped in one.
        presses = JSONUtils::FromJSON<MatchingTurnPress>("{\"Items\": " + inText + "}");
    }
    catch (const JSONShapeError&)
    {
        return false;
    }
    if (!presses)
    {
        return false;
    }
    // No turns yet: they are made here with empty selections, by which ParseTurns later knows that
    // they hold only presses.
    if (ioTurns.empty())
    {
        ioTurns.resize(presses->size());
    }
    if (ioTurns.size() != presses->size())
    {
        return false;
    }
    for (size_t i = 0; i < presses->size(); ++i)
    {
        ioTurns[i].FirstCard = std::move((*presses)[i].FirstCard);
        ioTurns[i].FirstPressTime = (*presses)[i].FirstPressTime;
        ioTurns[i].SecondPressTime = (*presses)[i].SecondPressTime;
    }
    return true;
}

std::string DatabaseRecordReader::SkippedRow::Text() const
{
    return "row " + std::to_string(Row) + " of " + Table + " (GUID " + GUID + ") is left out: " + Reason;
}

bool DatabaseRecordReader::Read(const DeploymentSettings& inSettings, std::vector<RecordSet>& outRecords,
                                std::vector<SkippedRow>& outSkipped, std::string& outError)
{
    // Emptied before the first check, so that a refused or failed login leaves no results of an
    // earlier call.
    outRecords.clear();
    outSkipped.clear();
    if (!inSettings.IsUsable() || inSettings.UsesService())
    {
        // The upload service only takes records in: reading them back needs the database's own login.
        outError = inSettings.UsesService() ? "the deployment settings name the upload service, which cannot "
                                              "give records back; name the database and its login instead"
                                            : inSettings.Problem();
        return false;
    }
    SqlConnectionSettings settings = inSettings.Connection();
    settings.StatementTimeoutSeconds = DataSender::COMMAND_TIMEOUT;
    SqlConnection connection;
    if (!connection.Open(settings, outError))
    {
        return false;
    }
    // One row set per analysis at the same index as in RecordAnalyses::All(); the second loop
    // relies on that.
    std::vector<SqlRowSet> tables(RecordAnalyses::All().size());
    for (size_t i = 0; i < tables.size(); ++i)
    {
        const RecordAnalysis& analysis = RecordAnalyses::All()[i];
        if (!Query(connection, SelectOf(analysis), analysis.Type.Table, tables[i], outError))
        {
            return false;
        }
    }
    // A linked table that fails here ends the read with the earlier sets already in outRecords, so
    // a caller must go by the return value.
    for (size_t i = 0; i < tables.size(); ++i)
    {
        const RecordAnalysis& analysis = RecordAnalyses::All()[i];
        std::optional<SqlRowSet> linked;
        if (!analysis.LinkedTable.empty() && !ReadLinked(connection, analysis.LinkedTable, linked, outError))
        {
            return false;
        }
        std::vector<std::pair<size_t, std::string>> skipped;
        outRecords.push_back(analysis.FromRows(tables[i], linked ? &*linked : nullptr, skipped));
        const std::vector<std::string>& names = tables[i].ColumnNames;
        // Without a GUID column this is the number of columns, which fails the test against
        // cells.size() below and leaves the GUID empty.
        const size_t guid =
            static_cast<size_t>(std::find(names.begin(), names.end(), "GUID") - names.begin());
        for (const auto& [row, reason] : skipped)
        {
            const std::vector<SqlCell>& cells = tables[i].Rows[row];
            // Skipped rows are indexed from 0 but reported from 1: index 1 becomes "row 2".
            outSkipped.push_back({analysis.Type.Table, row + 1,
                                  guid < cells.size() ? DatabaseFields::TextOf(cells[guid]) : "", reason});
        }
    }
    return true;
}
