/*
 * Holds the list of served tables and turns it into SQLite tables that enforce SQL Server's column
 * types through CHECK constraints. ServedTables owns the one list; AddTable extends it, and
 * Tables, FindColumn and CreateOrCheck read it. ParseTable reads a table declared as text and
 * returns it without adding it. CreateOrCheck creates what is missing and then compares the column
 * names in the database with the list, so tables have to be added before it runs.
 */
#include "ResearchSchema.h"

#include "AsciiText.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace
{
SchemaColumn Text(const char* inName, uint16_t inMaxChars)
{
    return {inName, eColumnType::NVarChar, inMaxChars};
}

SchemaColumn LongText(const char* inName)
{
    return {inName, eColumnType::NVarCharMax, 0};
}

SchemaColumn Of(const char* inName, eColumnType inType)
{
    return {inName, inType, 0};
}

// Puts the name between quotes as it is, so the name must not contain a double quote. IsName
// ensures that for tables declared as text.
std::string Quoted(std::string_view inName)
{
    std::string quoted(1, '"');
    quoted.append(inName);
    quoted.push_back('"');
    return quoted;
}

// Numbers beyond the column's SQL Server type are refused as SQL Server refuses them (arithmetic overflow).
std::string RangeCheck(const SchemaColumn& inColumn, const std::string& inTypeName,
                       const std::string& inCondition)
{
    // SQLite reports the name of a failed constraint in its error message, so "range:int:Seed"
    // tells which type and column refused the value.
    return " CONSTRAINT " + Quoted("range:" + inTypeName + ":" + inColumn.Name) + " CHECK (" + inCondition +
           ")";
}

// Text("GUID", 64) becomes "GUID" TEXT CONSTRAINT "length:GUID" CHECK (length("GUID") <= 64) NOT
// NULL. A CHECK that evaluates to NULL passes in SQLite, so the other columns accept NULL without
// saying so.
std::string ColumnDefinition(const SchemaColumn& inColumn)
{
    std::string name = Quoted(inColumn.Name);
    std::string check = " CONSTRAINT " + Quoted("type:" + inColumn.Name) + " CHECK ";
    std::string definition;
    switch (inColumn.Type)
    {
    case eColumnType::NVarChar:
        definition = name + " TEXT CONSTRAINT " + Quoted("length:" + inColumn.Name) + " CHECK (length(" +
                     name + ") <= " + std::to_string(inColumn.MaxChars) + ")";
        break;
    case eColumnType::NVarCharMax:
        definition = name + " TEXT";
        break;
    case eColumnType::Real:
        // A column type in SQLite is only a preference, and text that is no number would be stored
        // as it is; the typeof test refuses it. The bound is the largest finite 4-byte float,
        // since SQLite itself stores 8-byte ones.
        definition = name + " REAL" + check + "(typeof(" + name + ") IN ('real', 'integer', 'null'))" +
                     RangeCheck(inColumn, "real", "abs(" + name + ") <= 3.4028234663852886e38");
        break;
    case eColumnType::Float:
        definition = name + " REAL" + check + "(typeof(" + name + ") IN ('real', 'integer', 'null'))";
        break;
    case eColumnType::Bit:
        // NULL passes here as well, because NULL IN (0, 1) is NULL.
        definition = name + " INTEGER" + check + "(" + name + " IN (0, 1))";
        break;
    default:
        definition = name + " INTEGER" + check + "(typeof(" + name + ") IN ('integer', 'null'))";
        // BigInt needs no range check: SQLite integers are signed 64-bit numbers too.
        if (inColumn.Type == eColumnType::Int)
        {
            definition += RangeCheck(inColumn, "int", name + " BETWEEN -2147483648 AND 2147483647");
        }
    }
    // Every row belongs to an installation.
    return definition + (inColumn.Name == "GUID" ? " NOT NULL" : "");
}
} // namespace

// The list is built on the first call and shared by all callers. The number after a table's
// columns says how many belong to its first layout: 13 for WordMemoryData, 10 for
// CardMatchingData. Those columns must stay in front and in this order, because CreateOrCheck
// compares by position. The final true marks a table that the first layout did not have at all.
std::vector<SchemaTable>& ServedTables()
{
    static std::vector<SchemaTable> tables = {
        {"WordMemoryData",
         {Text("GUID", 64), Text("ParticipantID", 256), Text("Language", 32), LongText("WordPool"),
          LongText("WordsShown"), LongText("SelectedWords"), LongText("FalseMemoryWords"),
          Of("Accuracy", eColumnType::Real), Of("ResponseTime", eColumnType::Real),
          Of("AverageAccuracy", eColumnType::Real), Of("AverageResponseTime", eColumnType::Real),
          Of("WordDisplayRate", eColumnType::Real), Of("Cheats", eColumnType::Bit),
          // Added later.
          Text("RecordedAt", 32), Text("SessionId", 64), Text("AppVersion", 64), Of("Seed", eColumnType::Int),
          Text("GameLanguage", 32), Text("PoolId", 128), Of("FirstWordDelay", eColumnType::Real),
          Of("PercentageOfCorrectWords", eColumnType::Real), Of("ShuffleWords", eColumnType::Bit),
          Of("WordCount", eColumnType::Int), Of("ScoreDelay", eColumnType::Real), LongText("Picks"),
          Of("FrameSeconds", eColumnType::Real), Text("CriticalWord", 128),
          Of("CriticalWordPicked", eColumnType::Bit), Text("StudyId", 128),
          Of("StudyVersion", eColumnType::Int), Text("TestMode", 16), Of("ListIndex", eColumnType::Int),
          Of("ListCount", eColumnType::Int)},
         13},
        {"CardMatchingData",
         {Text("GUID", 64), Text("ParticipantID", 256), Text("Language", 32), Text("GridSize", 32),
          Of("TimeSpent", eColumnType::Real), Of("Accuracy", eColumnType::Real),
          Of("NumOfTurns", eColumnType::Int), Of("NumOfCardsToMatch", eColumnType::Int), Text("Theme", 128),
          LongText("Turns"),
          // Added later.
          Text("RecordedAt", 32), Text("SessionId", 64), Text("AppVersion", 64), Of("Seed", eColumnType::Int),
          LongText("Layout"), Of("MemorizeSkipped", eColumnType::Bit),
          Of("MemorizeSeconds", eColumnType::Real), Of("FrameSeconds", eColumnType::Real),
          LongText("TurnPresses"), Text("StudyId", 128), Of("StudyVersion", eColumnType::Int)},
         10},
        // The memory list's test items, one row per item, joined to their answer on GUID, SessionId, RecordedAt.
        {"WordMemoryItems",
         {Text("GUID", 64), Text("SessionId", 64), Text("RecordedAt", 32), Of("Item", eColumnType::Int),
          LongText("Word"), Text("Kind", 32), Of("Seen", eColumnType::Bit), Of("Confidence", eColumnType::Int),
          Text("RememberKnow", 16), Of("Time", eColumnType::Real), Of("ConfidenceTime", eColumnType::Real),
          Of("RememberKnowTime", eColumnType::Real)},
         0,
         true},
    };
    return tables;
}

// Declared names end up inside quoted SQL, so quotes, spaces and punctuation are refused, as are
// empty names and those over 128 characters. The cast matters because isalnum is undefined for
// negative values.
bool IsName(std::string_view inName)
{
    return !inName.empty() && inName.size() <= 128 &&
           std::all_of(inName.begin(), inName.end(),
                       [](char inChar)
                       { return std::isalnum(static_cast<unsigned char>(inChar)) || inChar == '_'; });
}

// Reads one "name=type" declaration. Nothing is trimmed, so a space around the equals sign or
// after the type makes it fail.
std::optional<SchemaColumn> ParseColumn(std::string_view inDeclaration)
{
    const size_t equals = inDeclaration.find('=');
    if (equals == std::string_view::npos || !IsName(inDeclaration.substr(0, equals)))
    {
        return std::nullopt;
    }
    const std::string name(inDeclaration.substr(0, equals));
    const std::string_view type = inDeclaration.substr(equals + 1);
    // NVARCHAR(MAX) is matched here as a whole, before the numeric form below is tried.
    for (const auto& [typeName, columnType] :
         {std::pair<std::string_view, eColumnType>{"INT", eColumnType::Int},
          {"BIGINT", eColumnType::BigInt},
          {"REAL", eColumnType::Real},
          {"FLOAT", eColumnType::Float},
          {"BIT", eColumnType::Bit},
          {"NVARCHAR(MAX)", eColumnType::NVarCharMax}})
    {
        if (AsciiText::EqualsIgnoreCase(type, typeName))
        {
            return Of(name.c_str(), columnType);
        }
    }
    constexpr std::string_view TEXT_START = "NVARCHAR(";
    // "NVARCHAR(50)" has 12 characters, 9 of them the start and one the closing parenthesis, which
    // leaves the 2 digits "50". Empty parentheses make 10 characters and fail the size test.
    if (type.size() > TEXT_START.size() + 1 &&
        AsciiText::EqualsIgnoreCase(type.substr(0, TEXT_START.size()), TEXT_START) && type.back() == ')')
    {
        const std::string_view digits = type.substr(TEXT_START.size(), type.size() - TEXT_START.size() - 1);
        unsigned length = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
        // The number must use up all the digits, so "50x" is refused. 4000 is the longest length
        // SQL Server takes for NVARCHAR(n).
        if (error == std::errc() && end == digits.data() + digits.size() && length >= 1 && length <= 4000)
        {
            return Text(name.c_str(), static_cast<uint16_t>(length));
        }
    }
    return std::nullopt;
}

const std::vector<SchemaTable>& ResearchSchema::Tables()
{
    return ServedTables();
}

void ResearchSchema::AddTable(SchemaTable inTable)
{
    // Adding can move the tables in memory, so references and iterators obtained from Tables() do
    // not outlive this call. There is no lock either: the list must be complete before several
    // threads use it.
    ServedTables().push_back(std::move(inTable));
}

// Reads "Scores:GUID=NVARCHAR(64),Score=REAL" as a table with two columns. One bad column refuses
// the whole declaration.
std::optional<SchemaTable> ResearchSchema::ParseTable(std::string_view inDeclaration)
{
    const size_t colon = inDeclaration.find(':');
    if (colon == std::string_view::npos || !IsName(inDeclaration.substr(0, colon)))
    {
        return std::nullopt;
    }
    SchemaTable table{std::string(inDeclaration.substr(0, colon)), {}};
    std::string_view columns = inDeclaration.substr(colon + 1);
    while (true)
    {
        // Splitting at commas works because none of the accepted types contains one. For the last
        // column the result is npos, and substr then takes the rest. An empty part, as after a
        // trailing comma, is refused by ParseColumn.
        const size_t comma = columns.find(',');
        std::optional<SchemaColumn> column = ParseColumn(columns.substr(0, comma));
        if (!column)
        {
            return std::nullopt;
        }
        table.Columns.push_back(std::move(*column));
        if (comma == std::string_view::npos)
        {
            return table;
        }
        columns.remove_prefix(comma + 1);
    }
}

// Ignores case in both names. The result is empty for an unknown table and an unknown column
// alike, so a caller cannot tell the two apart.
std::optional<SchemaColumn> ResearchSchema::FindColumn(std::string_view inTable, std::string_view inColumn)
{
    for (const SchemaTable& table : Tables())
    {
        if (!AsciiText::EqualsIgnoreCase(table.Name, inTable))
        {
            continue;
        }
        for (const SchemaColumn& column : table.Columns)
        {
            if (AsciiText::EqualsIgnoreCase(column.Name, inColumn))
            {
                return column;
            }
        }
    }
    return std::nullopt;
}

// Takes the first inColumnCount columns, or all of them if the count is larger. An existing table
// is left as it is, which is why CreateOrCheck looks at the columns afterwards.
std::string ResearchSchema::CreateStatement(const SchemaTable& inTable, size_t inColumnCount)
{
    std::string statement = "CREATE TABLE IF NOT EXISTS " + Quoted(inTable.Name) + " (";
    for (size_t i = 0; i < inColumnCount && i < inTable.Columns.size(); ++i)
    {
        statement += (i > 0 ? ", " : "") + ColumnDefinition(inTable.Columns[i]);
    }
    return statement + ")";
}

// Returns nothing on success, otherwise a message about the first table that failed. With
// inFirstColumnsOnly it creates the first layout: the leading columns alone, and no tables that
// were added later.
std::optional<std::string> ResearchSchema::CreateOrCheck(sqlite3* inDatabase, bool inFirstColumnsOnly)
{
    for (const SchemaTable& table : Tables())
    {
        if (inFirstColumnsOnly && table.AddedLater)
        {
            continue;
        }
        char* message = nullptr;
        // A table given on the command line has no later columns.
        const size_t first = table.FirstColumnCount == 0 ? table.Columns.size() : table.FirstColumnCount;
        const size_t count = inFirstColumnsOnly ? first : table.Columns.size();
        if (sqlite3_exec(inDatabase, CreateStatement(table, count).c_str(), nullptr, nullptr, &message) !=
            SQLITE_OK)
        {
            // Copied before sqlite3_free, because SQLite allocated the text and it is gone
            // afterwards.
            std::string error = message ? message : "unknown error";
            sqlite3_free(message);
            return "cannot create table " + table.Name + ": " + error;
        }
        sqlite3_stmt* statement = nullptr;
        // Ordered by cid, the position in the table, since the names are compared one by one
        // below.
        std::string query = "SELECT name FROM pragma_table_info('" + table.Name + "') ORDER BY cid";
        sqlite3_prepare_v2(inDatabase, query.c_str(), -1, &statement, nullptr);
        std::vector<std::string> found;
        while (sqlite3_step(statement) == SQLITE_ROW)
        {
            // The pointer from SQLite is valid only until the next step, so the name is copied at
            // once.
            found.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
        sqlite3_finalize(statement);
        // An older database has the first columns only; ALTER TABLE adds the later ones at the end.
        bool same = found.size() == table.Columns.size() || found.size() == first;
        for (size_t i = 0; same && i < found.size(); ++i)
        {
            // Compares names alone, including their case. Types and constraints of an existing
            // table are not looked at.
            same = found[i] == table.Columns[i].Name;
        }
        if (!same)
        {
            return "table " + table.Name +
                   " in the database file has other columns than expected; move the file "
                   "aside or fix the table";
        }
    }
    return std::nullopt;
}
