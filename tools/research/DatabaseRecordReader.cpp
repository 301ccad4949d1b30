#include "DatabaseRecordReader.h"

#include "engine/sql/SqlConnection.h"
#include "game/research/DataSender.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace
{
constexpr const char* SELECT_WORDMEMORY =
    "SELECT GUID, ParticipantID, Language, WordPool, WordsShown, SelectedWords, FalseMemoryWords, Accuracy, "
    "ResponseTime, AverageAccuracy, AverageResponseTime, WordDisplayRate, Cheats FROM WordMemoryData";
constexpr const char* SELECT_CARDMATCHING = "SELECT GUID, ParticipantID, Language, GridSize, TimeSpent, "
                                            "Accuracy, NumOfTurns, NumOfCardsToMatch, Theme, "
                                            "Turns FROM CardMatchingData";
constexpr std::string_view WORD_SEPARATOR = ", ";

std::string TextOf(const SqlCell& inCell)
{
    const std::string* text = std::get_if<std::string>(&inCell.Get());
    return text ? *text : std::string();
}

// NULL (an average without history) is NaN, as in the record files.
float FloatOf(const SqlCell& inCell)
{
    return std::visit(
        [](const auto& inValue) -> float
        {
            using Value = std::decay_t<decltype(inValue)>;
            if constexpr (std::is_same_v<Value, float> || std::is_same_v<Value, double> ||
                          std::is_same_v<Value, int64_t>)
            {
                return static_cast<float>(inValue);
            }
            return std::numeric_limits<float>::quiet_NaN();
        },
        inCell.Get());
}

int64_t IntOf(const SqlCell& inCell)
{
    if (const bool* flag = std::get_if<bool>(&inCell.Get()))
    {
        return *flag ? 1 : 0;
    }
    const int64_t* value = std::get_if<int64_t>(&inCell.Get());
    return value ? *value : 0;
}

std::vector<std::string> WordsOf(const SqlCell& inCell)
{
    const std::string text = TextOf(inCell);
    std::vector<std::string> words;
    if (text.empty())
    {
        return words;
    }
    for (size_t start = 0;;)
    {
        const size_t end = text.find(WORD_SEPARATOR, start);
        words.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
        {
            return words;
        }
        start = end + WORD_SEPARATOR.size();
    }
}

bool ParseTiming(std::string_view inText, float& outTiming)
{
    if (inText == "NaN" || inText == "Infinity" || inText == "-Infinity")
    {
        outTiming = inText == "NaN"
                        ? std::numeric_limits<float>::quiet_NaN()
                        : (inText[0] == '-' ? -1.0f : 1.0f) * std::numeric_limits<float>::infinity();
        return true;
    }
    const auto [end, error] = std::from_chars(inText.data(), inText.data() + inText.size(), outTiming);
    return error == std::errc() && end == inText.data() + inText.size();
}

bool Query(SqlConnection& ioConnection, const char* inSql, const char* inTable, SqlRowSet& outRows,
           std::string& outError)
{
    const SqlResult result = ioConnection.Query(inSql, {}, outRows);
    if (!result)
    {
        outError =
            std::string("reading ") + inTable +
            (result.TimedOut ? " took longer than " + std::to_string(DataSender::COMMAND_TIMEOUT) + " s: "
                             : " failed: ") +
            result.Error;
    }
    return static_cast<bool>(result);
}
} // namespace

bool DatabaseRecordReader::ParseTurns(const std::string& inText, std::vector<MatchingTurn>& outTurns)
{
    constexpr std::string_view open = "[Selection: ", match = ", Match: ", timing = ", Timing: ";
    outTurns.clear();
    std::string_view rest = inText;
    while (!rest.empty())
    {
        if (!outTurns.empty())
        {
            if (!rest.starts_with(WORD_SEPARATOR))
            {
                return false;
            }
            rest.remove_prefix(WORD_SEPARATOR.size());
        }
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
    return true;
}

std::string DatabaseRecordReader::SkippedRow::Text() const
{
    return "row " + std::to_string(Row) + " of " + Table + " (GUID " + GUID + ") is left out: " + Reason;
}

bool DatabaseRecordReader::Read(const DeploymentSettings& inSettings,
                                std::vector<MemoryListPacket>& outMemoryList,
                                std::vector<MatchingPacket>& outMatching, std::vector<SkippedRow>& outSkipped,
                                std::string& outError)
{
    outMemoryList.clear();
    outMatching.clear();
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
    SqlRowSet memoryRows;
    SqlRowSet matchingRows;
    if (!connection.Open(settings, outError) ||
        !Query(connection, SELECT_WORDMEMORY, DataSender::TABLE_NAME_WORDMEMORY, memoryRows, outError) ||
        !Query(connection, SELECT_CARDMATCHING, DataSender::TABLE_NAME_CARDMATCHING, matchingRows, outError))
    {
        return false;
    }
    for (const std::vector<SqlCell>& row : memoryRows.Rows)
    {
        MemoryListPacket& record = outMemoryList.emplace_back();
        record.GUID = TextOf(row[0]);
        record.ParticipantID = TextOf(row[1]);
        record.Language = TextOf(row[2]);
        record.WordPool = WordsOf(row[3]);
        record.WordsShown = WordsOf(row[4]);
        record.SelectedWords = WordsOf(row[5]);
        record.FalseMemoryWords = WordsOf(row[6]);
        record.Accuracy = FloatOf(row[7]);
        record.ResponseTime = FloatOf(row[8]);
        record.AverageAccuracy = FloatOf(row[9]);
        record.AverageResponseTime = FloatOf(row[10]);
        record.WordDisplayRate = FloatOf(row[11]);
        record.Cheats = IntOf(row[12]) != 0;
    }
    for (size_t i = 0; i < matchingRows.Rows.size(); ++i)
    {
        const std::vector<SqlCell>& row = matchingRows.Rows[i];
        MatchingPacket& record = outMatching.emplace_back();
        record.GUID = TextOf(row[0]);
        record.ParticipantID = TextOf(row[1]);
        record.Language = TextOf(row[2]);
        record.GridSize = TextOf(row[3]);
        record.TimeSpent = FloatOf(row[4]);
        record.Accuracy = FloatOf(row[5]);
        record.NumOfTurns = static_cast<int>(IntOf(row[6]));
        record.NumOfCardsToMatch = static_cast<int>(IntOf(row[7]));
        record.Theme = TextOf(row[8]);
        if (!ParseTurns(TextOf(row[9]), record.Turns))
        {
            outSkipped.push_back({DataSender::TABLE_NAME_CARDMATCHING, i + 1, record.GUID,
                                  "its Turns text is not a list of turns"});
            outMatching.pop_back();
        }
    }
    return true;
}
