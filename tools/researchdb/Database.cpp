/*
 * Gives a session its SQLite connection with SQL Server's text rules and a narrow set of permitted
 * actions. Prepare has to run first, because the constructor opens the file without the create
 * flag. The constructor installs the callbacks: Authorize judges a statement while it is compiled,
 * OnBusy decides whether a lock wait goes on, and CompareText and Utf16Length compare and count
 * text. Run compiles, binds and steps one command, gathers its rows, then types the columns from
 * the schema or, failing that, from the values. SQLite errors in Run and Exec are thrown as
 * SqliteErrors::Translate builds them.
 */
#include "Database.h"

#include "AsciiText.h"
#include "ResearchSchema.h"
#include "SqlError.h"
#include "SqliteErrors.h"
#include "TextCodec.h"
#include "TextCollation.h"

#include <array>
#include <cctype>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>

namespace
{
constexpr size_t MAX_NVARCHAR_UNITS = 4000;

// Authorize refuses a function that is not listed here, so a function the translator starts to
// emit has to be added. The entries like and glob are needed because SQLite runs the LIKE and GLOB
// operators as calls of these functions.
bool IsAllowedFunction(std::string_view inName)
{
    // The array size must match the list: a larger number would leave empty names at the end, a
    // smaller one does not compile.
    static constexpr std::array<std::string_view, 33> ALLOWED = {
        "count",  "sum",       "total", "avg",     "min",         "max",       "length",
        "lower",  "upper",     "abs",   "round",   "coalesce",    "ifnull",    "nullif",
        "substr", "substring", "trim",  "ltrim",   "rtrim",       "replace",   "instr",
        "typeof", "datetime",  "date",  "time",    "strftime",    "julianday", "iif",
        "like",   "glob",      "char",  "unicode", "group_concat"};
    std::string lower(inName);
    for (char& character : lower)
    {
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    }
    for (std::string_view allowed : ALLOWED)
    {
        if (lower == allowed)
        {
            return true;
        }
    }
    return false;
}

bool IsResearchTable(const char* inName)
{
    if (!inName)
    {
        return false;
    }
    for (const SchemaTable& table : ResearchSchema::Tables())
    {
        if (AsciiText::EqualsIgnoreCase(table.Name, inName))
        {
            return true;
        }
    }
    return false;
}

bool IsCatalogue(const char* inName)
{
    // A null name becomes an empty view, which matches neither entry. Unlike the research tables,
    // these names are compared with exact case.
    const std::string_view name(inName ? inName : "");
    return name == "pragma_table_info" || name == "sqlite_master";
}

// Copies the value out of the statement, because SQLite's text and blob pointers stop being valid
// at the next step. The type is read first, since the other column calls may convert the value.
SqlValue ColumnValue(sqlite3_stmt* inStatement, int inIndex)
{
    switch (sqlite3_column_type(inStatement, inIndex))
    {
    case SQLITE_INTEGER:
        return SqlValue::Integer(sqlite3_column_int64(inStatement, inIndex));
    case SQLITE_FLOAT:
        return SqlValue::Real(sqlite3_column_double(inStatement, inIndex));
    case SQLITE_TEXT:
        return SqlValue::Text(
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(inStatement, inIndex)),
                        static_cast<size_t>(sqlite3_column_bytes(inStatement, inIndex))));
    case SQLITE_BLOB:
    {
        const void* bytes = sqlite3_column_blob(inStatement, inIndex);
        int size = sqlite3_column_bytes(inStatement, inIndex);
        // SQLite returns a null pointer for a blob of length zero, so the empty case builds its
        // string without touching the pointer.
        return SqlValue::Binary(size > 0
                                    ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(size))
                                    : std::string());
    }
    default:
        return SqlValue::Null();
    }
}

// Columns of an expression get the type of the values they hold.
ResultColumn InferColumn(const ResultSet& inResult, size_t inIndex)
{
    bool text = false, blob = false, real = false, wide = false;
    for (const std::vector<SqlValue>& row : inResult.Rows)
    {
        const SqlValue& value = row[inIndex];
        text |= std::holds_alternative<std::string>(value.Data);
        blob |= std::holds_alternative<SqlValue::Blob>(value.Data);
        real |= std::holds_alternative<double>(value.Data);
        if (auto integer = std::get_if<int64_t>(&value.Data))
        {
            wide |= *integer < INT32_MIN || *integer > INT32_MAX;
        }
    }
    // The widest kind seen wins: 1 and 2.5 give Float, 1 and 3000000000 give BigInt, and a single
    // text value makes the column NVarChar. A column without rows, or with nothing but NULL, ends
    // up as Int.
    ResultColumn column;
    column.Type = text   ? eColumnType::NVarChar
                  : blob ? eColumnType::VarBinaryMax
                  : real ? eColumnType::Float
                  : wide ? eColumnType::BigInt
                         : eColumnType::Int;
    return column;
}

// SQL Server leaves computed columns unnamed unless they carry an alias.
bool LooksLikeName(const std::string& inName)
{
    if (inName.empty() || std::isdigit(static_cast<unsigned char>(inName[0])))
    {
        return false;
    }
    for (char character : inName)
    {
        unsigned char value = static_cast<unsigned char>(character);
        // Bytes from 0x80 up are parts of UTF-8 characters and count as letters, so an accented
        // alias is kept. An expression such as count(*) fails on its parenthesis.
        if (!(std::isalnum(value) || value == '_' || value >= 0x80))
        {
            return false;
        }
    }
    return true;
}

// SQLite passes lengths in bytes and does not promise a terminating zero, so the views are built
// from pointer and length.
int CompareText(void*, int inLeftBytes, const void* inLeft, int inRightBytes, const void* inRight)
{
    return TextCollation::Compare(
        std::string_view(static_cast<const char*>(inLeft), static_cast<size_t>(inLeftBytes)),
        std::string_view(static_cast<const char*>(inRight), static_cast<size_t>(inRightBytes)));
}

// length() as SQL Server counts NVARCHAR lengths: in UTF-16 code units, so a character outside the Basic
// Multilingual Plane (an emoji) counts twice. A blob's length stays its size in bytes.
void Utf16Length(sqlite3_context* ioContext, int, sqlite3_value** inArguments)
{
    sqlite3_value* value = inArguments[0];
    switch (sqlite3_value_type(value))
    {
    case SQLITE_NULL:
        sqlite3_result_null(ioContext);
        return;
    case SQLITE_BLOB:
        sqlite3_result_int(ioContext, sqlite3_value_bytes(value));
        return;
    default:
    {
        // The text has to be fetched before the byte count, because a number is converted to text
        // by this call and the count then refers to the converted form. The pointer is null if
        // memory runs out, which counts as length 0.
        const unsigned char* text = sqlite3_value_text(value);
        size_t bytes = static_cast<size_t>(sqlite3_value_bytes(value));
        std::string_view utf8(text ? reinterpret_cast<const char*>(text) : "", text ? bytes : 0);
        sqlite3_result_int64(ioContext, static_cast<sqlite3_int64>(TextCodec::CountUtf16Units(utf8)));
    }
    }
}

// Every text comparison of a session follows SQL Server's collation: the columns' default collation BINARY
// is replaced, and the translator marks the values of statements with the collation's own name.
// length() is replaced too, so the length checks of the NVARCHAR(n) columns count as SQL Server counts.
void UseSqlServerTextRules(sqlite3* inDatabase)
{
    for (const char* name : {"BINARY", TextCollation::NAME})
    {
        sqlite3_create_collation_v2(inDatabase, name, SQLITE_UTF8, nullptr, &CompareText, nullptr);
    }
    // SQLITE_DETERMINISTIC is what lets SQLite accept the function in a CHECK constraint, and
    // SQLITE_INNOCUOUS keeps it usable from the schema even where the schema is not trusted.
    sqlite3_create_function_v2(inDatabase, "length", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               nullptr, &Utf16Length, nullptr, nullptr, nullptr);
}

// Needs both rows and columns in place, so Run calls it last. One value is enough to change the
// column: with MaxChars 10, a text of nine letters and an emoji counts 11 units and turns the
// column into NVarCharMax.
void WidenLongText(ResultSet& ioResult)
{
    for (size_t i = 0; i < ioResult.Columns.size(); ++i)
    {
        ResultColumn& column = ioResult.Columns[i];
        if (column.Type != eColumnType::NVarChar)
        {
            continue;
        }
        for (const std::vector<SqlValue>& row : ioResult.Rows)
        {
            auto text = std::get_if<std::string>(&row[i].Data);
            if (text && TextCodec::CountUtf16Units(*text) > column.MaxChars)
            {
                column.Type = eColumnType::NVarCharMax;
                break;
            }
        }
    }
}
} // namespace

Database::KeptConnection Database::Prepare(const std::string& inPath, bool inFirstColumnsOnly)
{
    sqlite3* database = nullptr;
    int opened =
        sqlite3_open_v2(inPath.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the result is checked, because SQLite usually hands back a handle even when
    // opening fails, and that handle must be closed. The error message below is read while the
    // handle is still open.
    KeptConnection kept(database, sqlite3_close);
    if (opened != SQLITE_OK)
    {
        throw std::runtime_error("cannot open " + inPath + ": " +
                                 (database ? sqlite3_errmsg(database) : "out of memory"));
    }
    // Write-ahead logging is recorded in the file itself, so the session connections opened later
    // use it without asking.
    sqlite3_exec(database, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    // Reading the tables' columns also leaves this connection with its share of the file.
    if (std::optional<std::string> problem = ResearchSchema::CreateOrCheck(database, inFirstColumnsOnly))
    {
        throw std::runtime_error(*problem);
    }
    return kept;
}

// The busy handler and the authorizer receive this object's address, which is why a Database can
// be neither copied nor moved.
Database::Database(const std::string& inPath, StopWaiting inStopWaiting)
    : _stopWaiting(std::move(inStopWaiting))
{
    if (sqlite3_open_v2(inPath.c_str(), &_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK)
    {
        // The destructor does not run when a constructor throws, so the handle is closed by hand,
        // after its message has been copied.
        std::string message = _database ? sqlite3_errmsg(_database) : "out of memory";
        sqlite3_close(_database);
        throw std::runtime_error("cannot open " + inPath + ": " + message);
    }
    sqlite3_db_config(_database, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(_database, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // With extended codes off, calls return primary codes such as SQLITE_BUSY instead of their
    // finer variants, and those are what Translate receives.
    sqlite3_extended_result_codes(_database, 0);
    sqlite3_busy_handler(_database, &Database::OnBusy, this);
    UseSqlServerTextRules(_database);
    sqlite3_set_authorizer(_database, &Database::Authorize, this);
}

Database::~Database()
{
    sqlite3_close_v2(_database);
}

// Zero makes SQLite give up with SQLITE_BUSY; any other value makes it try the lock again. The
// attempt number is ignored, so no count limits the wait.
int Database::OnBusy(void* inSelf, int)
{
    auto* self = static_cast<Database*>(inSelf);
    return self->_stopWaiting() ? 0 : 1;
}

int Database::Authorize(void*, int inAction, const char* inFirst, const char* inSecond, const char*,
                        const char*)
{
    switch (inAction)
    {
    case SQLITE_SELECT:
    case SQLITE_TRANSACTION:
        return SQLITE_OK;
    case SQLITE_PRAGMA:
        // INFORMATION_SCHEMA.COLUMNS reads the research tables' columns through table_info, whose virtual
        // table SQLite sets up over the schema table (which it never lets a statement change).
        return std::string_view(inFirst ? inFirst : "") == "table_info" && IsResearchTable(inSecond)
                   ? SQLITE_OK
                   : SQLITE_DENY;
    case SQLITE_READ:
    case SQLITE_INSERT:
    case SQLITE_DELETE:
    case SQLITE_UPDATE:
        return IsResearchTable(inFirst) || IsCatalogue(inFirst) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_FUNCTION:
        return inSecond && IsAllowedFunction(inSecond) ? SQLITE_OK : SQLITE_DENY;
    // Anything not named above is refused, among it ATTACH, creating or dropping tables, and
    // savepoints. A new kind of statement needs its own case.
    default:
        return SQLITE_DENY;
    }
}

void Database::Exec(const char* inSql)
{
    char* message = nullptr;
    int code = sqlite3_exec(_database, inSql, nullptr, nullptr, &message);
    if (code != SQLITE_OK)
    {
        // SQLite allocates the message, so it is copied before being freed. Some failures leave it
        // null; the general text for the code stands in then.
        std::string text = message ? message : sqlite3_errstr(code);
        sqlite3_free(message);
        throw SqliteErrors::Translate(code, text);
    }
}

void Database::Begin()
{
    // Takes the write lock at once, so two open transactions never deadlock on an upgrade.
    Exec("BEGIN IMMEDIATE");
}

void Database::Commit()
{
    Exec("COMMIT");
}

void Database::Rollback()
{
    // SQLite ends a transaction by itself after some errors, such as a full disk, and a ROLLBACK
    // would then fail. The check makes a call without an open transaction harmless.
    if (InTransaction())
    {
        Exec("ROLLBACK");
    }
}

bool Database::InTransaction() const
{
    // Autocommit is off exactly while a transaction is open. Asking SQLite, instead of keeping a
    // flag, also notices a transaction that SQLite rolled back on its own.
    return sqlite3_get_autocommit(_database) == 0;
}

CommandOutcome Database::Run(const SqliteCommand& inCommand)
{
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    int code = sqlite3_prepare_v2(_database, inCommand.Sql.c_str(), static_cast<int>(inCommand.Sql.size()),
                                  &statement, &tail);
    if (code != SQLITE_OK)
    {
        throw SqliteErrors::Translate(code, sqlite3_errmsg(_database));
    }
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    // Empty or comment-only SQL compiles successfully to no statement; the outcome is then neither
    // a query nor a change.
    if (!statement)
    {
        return {};
    }
    // SQLite compiles the first statement and leaves the rest in tail. Without this check a second
    // statement would be dropped silently; whitespace after the first is fine.
    if (std::string_view(tail).find_first_not_of(" \t\r\n") != std::string_view::npos)
    {
        throw SqlError(102, 15, "Incorrect syntax near '" + std::string(tail).substr(0, 20) + "'.");
    }
    for (size_t i = 0; i < inCommand.Bindings.size(); ++i)
    {
        // Parameters count from 1, so Bindings[0] goes to ?1.
        int index = static_cast<int>(i + 1);
        const auto& data = inCommand.Bindings[i].Data;
        if (auto integer = std::get_if<int64_t>(&data))
        {
            sqlite3_bind_int64(statement, index, *integer);
        }
        else if (auto real = std::get_if<double>(&data))
        {
            sqlite3_bind_double(statement, index, *real);
        }
        else if (auto text = std::get_if<std::string>(&data))
        {
            sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        else if (auto blob = std::get_if<SqlValue::Blob>(&data))
        {
            // The data pointer of an empty string is not null, so an empty blob stays an empty
            // blob; a null pointer would bind NULL.
            sqlite3_bind_blob64(statement, index, blob->Bytes.data(), blob->Bytes.size(), SQLITE_TRANSIENT);
        }
        else
        {
            sqlite3_bind_null(statement, index);
        }
    }

    CommandOutcome outcome;
    int columns = sqlite3_column_count(statement);
    // The column count decides, not the rows: a SELECT that finds nothing is still a query, and so
    // is an INSERT with a RETURNING clause.
    outcome.IsQuery = columns > 0;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW)
    {
        std::vector<SqlValue> row;
        row.reserve(static_cast<size_t>(columns));
        for (int i = 0; i < columns; ++i)
        {
            row.push_back(ColumnValue(statement, i));
        }
        outcome.Result.Rows.push_back(std::move(row));
    }
    // A failure in the middle, for instance an abandoned lock wait, discards the rows gathered so
    // far.
    if (code != SQLITE_DONE)
    {
        throw SqliteErrors::Translate(code, sqlite3_errmsg(_database));
    }
    for (int i = 0; i < columns; ++i)
    {
        const char* table = sqlite3_column_table_name(statement, i);
        const char* origin = sqlite3_column_origin_name(statement, i);
        // Table and origin are null for an expression. For a plain column they name the real
        // source even behind an alias, so its declared type is found and holds without any rows.
        std::optional<SchemaColumn> known =
            table && origin ? ResearchSchema::FindColumn(table, origin) : std::nullopt;
        ResultColumn column = known ? ResultColumn{"", known->Type, known->MaxChars}
                                    : InferColumn(outcome.Result, static_cast<size_t>(i));
        std::string name = sqlite3_column_name(statement, i);
        // A schema column keeps the name SQLite reports, including an alias; a computed one keeps
        // it if it could be an alias.
        column.Name = known || LooksLikeName(name) ? name : "";
        outcome.Result.Columns.push_back(std::move(column));
    }
    WidenLongText(outcome.Result);
    outcome.Changes =
        outcome.IsQuery ? static_cast<int64_t>(outcome.Result.Rows.size()) : sqlite3_changes64(_database);
    return outcome;
}
