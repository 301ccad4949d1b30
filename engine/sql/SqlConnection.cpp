/*
 * Runs parameterised SQL over one ODBC connection through the FreeTDS driver. Open builds the
 * connection string and connects; Execute and Query both go through Run, which matches named
 * parameters to markers, binds them, executes, and walks the results of the batch, filling a row
 * set if one was asked for. Text is UTF-8 outside and UTF-16 towards the driver. Errors come back
 * as text taken from the driver's diagnostics, which have to be read before the handle concerned
 * is freed. A time-out or lost connection closes the connection, and Open must be called again
 * before the next statement.
 */
#include "engine/sql/SqlConnection.h"

#include "engine/core/Utf8.h"
#include "engine/sql/SqlParameterMarkers.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>
#include <unordered_map>
#include <unordered_set>

namespace
{
// Above this many UTF-16 units a text goes as NVARCHAR(MAX).
constexpr size_t MAX_SHORT_TEXT = 4000;

// SQL_SUCCESS_WITH_INFO counts as success because it also reports truncated pieces and server
// messages. SQL_NO_DATA does not, so callers that expect it test for it themselves.
bool Ok(SQLRETURN inResult)
{
    return inResult == SQL_SUCCESS || inResult == SQL_SUCCESS_WITH_INFO;
}

// Relies on SQLWCHAR being 16 bits wide. The string's data ends with a null unit, which a caller
// passing SQL_NTS depends on.
SQLWCHAR* Wide(std::u16string& inText)
{
    return reinterpret_cast<SQLWCHAR*>(inText.data());
}

// A value for FreeTDS's connection string, which ends a plain value at ';' and a braced one at "};", and
// keeps what lies between verbatim. Braces are used only where needed, so ';' cannot add attributes.
bool ConnectionValue(const std::string& inValue, std::string& outText)
{
    // An empty value and one with outer spaces or a leading brace are braced as well: "a;b"
    // becomes "{a;b}" and an empty one "{}".
    bool plain = inValue.find(';') == std::string::npos && !inValue.empty() && inValue.front() != '{' &&
                 inValue.front() != ' ' && inValue.back() != ' ';
    if (plain)
    {
        outText = inValue;
        return true;
    }
    outText = "{" + inValue + "}";
    // False when the value itself holds the sequence that ends a braced value. outText is filled
    // even then, so the caller has it to wipe in both cases.
    return inValue.find("};") == std::string::npos;
}

const char* EncryptionName(eSqlEncryption inEncryption)
{
    switch (inEncryption)
    {
    case eSqlEncryption::Request:
        return "request";
    case eSqlEncryption::Require:
        return "require";
    default:
        return "off";
    }
}

template <typename Text> void Wipe(Text& ioText)
{
    std::fill(ioText.begin(), ioText.end(), 0);
    // Keeps the compiler from dropping the fill of a buffer that is about to die.
    asm volatile("" : : "r"(ioText.data()) : "memory");
}

// What one bound parameter points at; must stay in place until the statement has run.
struct BoundValue
{
    // The driver is given the address of this string's own buffer, so the text must not be changed
    // or moved between binding and execution.
    std::u16string Text;
    SQLINTEGER Integer = 0;
    SQLREAL Real = 0;
    SQLCHAR Bit = 0;
    // Length in bytes for text, or SQL_NULL_DATA for a null of any type.
    SQLLEN Indicator = 0;
};

// Converts one parameter into ioValue and binds its address. SQLBindParameter only records the
// pointers; the driver reads the value and the indicator when the statement executes.
SQLRETURN Bind(SQLHSTMT inStatement, SQLUSMALLINT inPosition, const SqlParameter& inParameter,
               BoundValue& ioValue)
{
    SQLSMALLINT cType = SQL_C_WCHAR;
    SQLSMALLINT sqlType = SQL_WVARCHAR;
    SQLULEN size = 1;
    SQLPOINTER buffer = nullptr;
    SQLLEN bufferLength = 0;
    switch (inParameter.GetType())
    {
    case eSqlType::NVarChar:
        if (!inParameter.IsNull())
        {
            ioValue.Text = Utf8::ToUtf16(inParameter.GetText());
            // An empty text still declares a size of 1, while its indicator of 0 bytes makes it an
            // empty string and not NULL.
            size = std::max<size_t>(1, ioValue.Text.size());
            sqlType = ioValue.Text.size() > MAX_SHORT_TEXT ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
            // ODBC wants bytes here, not characters: "abc" gives 6.
            bufferLength = static_cast<SQLLEN>(ioValue.Text.size() * sizeof(char16_t));
            ioValue.Indicator = bufferLength;
            buffer = ioValue.Text.data();
        }
        break;
    case eSqlType::Int:
        cType = SQL_C_SLONG;
        sqlType = SQL_INTEGER;
        // ODBC's column size for SQL_INTEGER, counted in decimal digits: 2147483647 has ten.
        size = 10;
        ioValue.Integer = inParameter.IsNull() ? 0 : inParameter.GetInt();
        buffer = &ioValue.Integer;
        break;
    case eSqlType::Real:
        cType = SQL_C_FLOAT;
        sqlType = SQL_REAL;
        size = 7;
        ioValue.Real = inParameter.IsNull() ? 0 : inParameter.GetFloat();
        buffer = &ioValue.Real;
        break;
    case eSqlType::Bit:
        cType = SQL_C_BIT;
        sqlType = SQL_BIT;
        ioValue.Bit = !inParameter.IsNull() && inParameter.GetBool() ? 1 : 0;
        buffer = &ioValue.Bit;
        break;
    }
    // Comes after the switch, so a null parameter still goes out with the SQL type of its kind and
    // only the indicator marks it as NULL.
    if (inParameter.IsNull())
    {
        ioValue.Indicator = SQL_NULL_DATA;
    }
    return SQLBindParameter(inStatement, inPosition, SQL_PARAM_INPUT, cType, sqlType, size, 0, buffer,
                            bufferLength, &ioValue.Indicator);
}

SqlResult Failure(std::string inError)
{
    SqlResult result;
    result.Error = std::move(inError);
    return result;
}

// T-SQL names compare without regard to case.
std::string FoldedName(const std::string& inName)
{
    std::string folded = inName;
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // UTF-8 bytes above 0x7F are where char is signed.
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char inCharacter) { return static_cast<char>(std::tolower(inCharacter)); });
    return folded;
}

// The parameter given for each name in the text, in the text's order. Names in the text and the parameters
// given must match one to one; a statement may carry thousands, so they are looked up, not searched.
std::string MatchNames(const SqlParameterMarkers& inMarkers, const std::vector<SqlParameter>& inParameters,
                       std::vector<const SqlParameter*>& outBound)
{
    std::unordered_map<std::string, const SqlParameter*> given;
    for (const SqlParameter& parameter : inParameters)
    {
        // The map, and later outBound, point into inParameters, so that vector must stay unchanged
        // until binding is done.
        given.emplace(FoldedName(parameter.GetName()), &parameter);
    }
    std::unordered_set<std::string> used;
    for (const std::string& name : inMarkers.Names)
    {
        std::string folded = FoldedName(name);
        auto parameter = given.find(folded);
        if (parameter == given.end())
        {
            return "no value given for parameter " + name;
        }
        outBound.push_back(parameter->second);
        used.insert(std::move(folded));
    }
    // The loop above catches names without a value; this one catches values without a name, such
    // as a misspelt parameter.
    for (const SqlParameter& parameter : inParameters)
    {
        if (!used.contains(FoldedName(parameter.GetName())))
        {
            return "parameter " + parameter.GetName() + " does not appear in the statement";
        }
    }
    // An empty string means that the names matched.
    return "";
}

// Text of any length, read in pieces: the driver hands over a long NVARCHAR(MAX) value part by part.
SQLRETURN ReadText(SQLHSTMT inStatement, SQLUSMALLINT inColumn, SqlCell& outCell)
{
    std::u16string text;
    char16_t piece[2048];
    for (;;)
    {
        SQLLEN indicator = 0;
        // Repeated calls for one column continue where the last stopped, and the indicator gives
        // the bytes left before the call. For 3000 characters the first call reports 6000 and
        // fills 2047 units; the second reports 1906, which is the remaining 953.
        SQLRETURN result = SQLGetData(inStatement, inColumn, SQL_C_WCHAR, piece, sizeof piece, &indicator);
        if (result == SQL_NO_DATA)
        {
            break;
        }
        if (!Ok(result))
        {
            return result;
        }
        if (indicator == SQL_NULL_DATA)
        {
            outCell = SqlCell();
            return SQL_SUCCESS;
        }
        // A full piece ends with the terminator; the last one holds what is left.
        const size_t capacity = std::size(piece) - 1;
        // With SQL_NO_TOTAL the driver does not know what is left, and the piece is taken as full.
        const size_t length = indicator == SQL_NO_TOTAL || static_cast<size_t>(indicator) / 2 > capacity
                                  ? capacity
                                  : static_cast<size_t>(indicator) / 2;
        text.append(piece, length);
        // Plain success means nothing was cut off. A truncated piece returns SQL_SUCCESS_WITH_INFO
        // and goes round again.
        if (result == SQL_SUCCESS)
        {
            break;
        }
    }
    outCell = SqlCell(Utf8::FromUtf16(text));
    return SQL_SUCCESS;
}

// Value is the type ODBC writes and Target the one the cell stores. The cast selects the variant's
// alternative, so a BIT read as SQLCHAR is kept as bool and not as a number. A failed read leaves
// outCell as it was.
template <class Target, class Value>
SQLRETURN ReadFixed(SQLHSTMT inStatement, SQLUSMALLINT inColumn, SQLSMALLINT inCType, SqlCell& outCell)
{
    Value value{};
    SQLLEN indicator = 0;
    SQLRETURN result = SQLGetData(inStatement, inColumn, inCType, &value, sizeof value, &indicator);
    if (Ok(result))
    {
        outCell =
            indicator == SQL_NULL_DATA ? SqlCell() : SqlCell(SqlCell::Value(static_cast<Target>(value)));
    }
    return result;
}

// Integer columns of each width are read as 64 bits, so callers meet one integer type. Types not
// named here, such as decimals and dates, are left to the driver to convert to text.
SQLRETURN ReadCell(SQLHSTMT inStatement, SQLUSMALLINT inColumn, SQLSMALLINT inType, SqlCell& outCell)
{
    switch (inType)
    {
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
        return ReadFixed<int64_t, SQLBIGINT>(inStatement, inColumn, SQL_C_SBIGINT, outCell);
    case SQL_REAL:
        return ReadFixed<float, SQLREAL>(inStatement, inColumn, SQL_C_FLOAT, outCell);
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return ReadFixed<double, SQLDOUBLE>(inStatement, inColumn, SQL_C_DOUBLE, outCell);
    case SQL_BIT:
        return ReadFixed<bool, SQLCHAR>(inStatement, inColumn, SQL_C_BIT, outCell);
    default:
        return ReadText(inStatement, inColumn, outCell);
    }
}

// SQL_NO_DATA once every row is read, or the failing call's result.
SQLRETURN ReadRows(SQLHSTMT inStatement, SQLSMALLINT inColumns, SqlRowSet& outRows)
{
    // Kept from the column descriptions so that each fetched row can be read without describing
    // its columns again.
    std::vector<SQLSMALLINT> types;
    for (SQLUSMALLINT column = 1; column <= static_cast<SQLUSMALLINT>(inColumns); ++column)
    {
        SQLWCHAR name[256] = {};
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT type = 0;
        SQLULEN size = 0;
        SQLSMALLINT digits = 0;
        SQLSMALLINT nullable = 0;
        SQLRETURN result =
            SQLDescribeColW(inStatement, column, name, static_cast<SQLSMALLINT>(std::size(name)), &nameLength,
                            &type, &size, &digits, &nullable);
        if (!Ok(result))
        {
            return result;
        }
        // ODBC reports the full length even when the name was cut to fit: a name of 300 units is
        // reported as 300, but only 255 are in the buffer.
        nameLength = std::min<SQLSMALLINT>(nameLength, static_cast<SQLSMALLINT>(std::size(name) - 1));
        outRows.ColumnNames.push_back(Utf8::FromUtf16(
            std::u16string_view(reinterpret_cast<const char16_t*>(name), static_cast<size_t>(nameLength))));
        types.push_back(type);
    }
    for (;;)
    {
        SQLRETURN result = SQLFetch(inStatement);
        if (!Ok(result))
        {
            return result;
        }
        // The row starts out with NULL cells and is already part of outRows, so a read that fails
        // midway leaves it there partly filled.
        std::vector<SqlCell>& row = outRows.Rows.emplace_back(types.size());
        for (size_t i = 0; i < types.size(); ++i)
        {
            // Columns are read from left to right, the order in which SQLGetData can be relied on
            // across drivers.
            if (result = ReadCell(inStatement, static_cast<SQLUSMALLINT>(i + 1), types[i], row[i]);
                !Ok(result))
            {
                return result;
            }
        }
    }
}
} // namespace

SqlConnection::SqlConnection() = default;

SqlConnection::~SqlConnection()
{
    Close();
}

// Joins the handle's diagnostic records into one text such as "[42000] first; [01000] second". The
// caller passes outState empty and *outNative as 0: the first state and the first nonzero native
// code are kept. Another ODBC call on the same handle may discard the records, so this has to come
// straight after the failure.
std::string SqlConnection::Diagnostics(short inHandleType, void* inHandle, std::string* outState,
                                       int* outNative) const
{
    std::string text;
    for (SQLSMALLINT record = 1;; ++record)
    {
        SQLWCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLWCHAR message[1024] = {};
        SQLSMALLINT length = 0;
        SQLRETURN result = SQLGetDiagRecW(inHandleType, inHandle, record, state, &native, message,
                                          static_cast<SQLSMALLINT>(std::size(message)), &length);
        if (!Ok(result))
        {
            break;
        }
        std::string stateText = Utf8::FromUtf16(reinterpret_cast<const char16_t*>(state));
        if (outState && outState->empty())
        {
            *outState = stateText;
        }
        if (outNative && *outNative == 0 && native != 0)
        {
            *outNative = native;
        }
        // As with column names, a cut message reports its full length, which would read past the
        // buffer.
        length = std::min<SQLSMALLINT>(length, static_cast<SQLSMALLINT>(std::size(message) - 1));
        std::string line = Utf8::FromUtf16(
            std::u16string_view(reinterpret_cast<const char16_t*>(message), static_cast<size_t>(length)));
        text += (text.empty() ? "" : "; ") + std::string("[") + stateText + "] " + line;
    }
    return text.empty() ? "unknown driver error" : text;
}

// Drops any connection already held before checking the settings, so a failed call leaves the
// object closed. Failures after that point release whatever handles were made.
bool SqlConnection::Open(const SqlConnectionSettings& inSettings, std::string& outError)
{
    Close();
    if (inSettings.Server.empty() || inSettings.Login.empty() || inSettings.Password.empty())
    {
        outError = "the database server, login or password is not configured";
        return false;
    }
    // The order is fixed by ODBC: the version must be set on the environment before a connection
    // handle can be allocated from it. The chain stops at the first failure, and Close frees only
    // the handles that exist.
    if (!Ok(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &_environment)) ||
        !Ok(SQLSetEnvAttr(_environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3),
                          0)) ||
        !Ok(SQLAllocHandle(SQL_HANDLE_DBC, _environment, &_connection)))
    {
        outError = "cannot set up the ODBC driver manager";
        Close();
        return false;
    }
    // Has to be set before connecting. Integer attributes travel in the pointer argument itself,
    // hence the cast through intptr_t.
    SQLSetConnectAttr(_connection, SQL_ATTR_LOGIN_TIMEOUT,
                      reinterpret_cast<SQLPOINTER>(static_cast<intptr_t>(inSettings.LoginTimeoutSeconds)), 0);
    _statementTimeoutSeconds = inSettings.StatementTimeoutSeconds;

    std::string text = "DRIVER={" SOLVENNE_TDSODBC_DRIVER "};PORT=" + std::to_string(inSettings.Port) +
                       ";TDS_Version=7.4;ClientCharset=UTF-8;APP=Solvenne;Encryption=" +
                       EncryptionName(inSettings.Encryption);
    // These come from the settings as free text, so each one passes through ConnectionValue before
    // it joins the string.
    const std::pair<const char*, const std::string*> values[] = {{"SERVER", &inSettings.Server},
                                                                 {"DATABASE", &inSettings.Database},
                                                                 {"UID", &inSettings.Login},
                                                                 {"PWD", &inSettings.Password}};
    for (const auto& [key, value] : values)
    {
        std::string escaped;
        bool fits = ConnectionValue(*value, escaped);
        text += std::string(";") + key + "=" + escaped;
        Wipe(escaped);
        if (!fits)
        {
            Wipe(text);
            // Names the setting but leaves out its value, since that may be the password.
            outError = std::string("the ") + (value == &inSettings.Password ? "password" : key) +
                       " setting holds \"};\", which the FreeTDS driver cannot be given";
            Close();
            return false;
        }
    }
    text += ";";
    std::u16string connectionString = Utf8::ToUtf16(text);
    Wipe(text);
    SQLRETURN result = SQLDriverConnectW(_connection, nullptr, Wide(connectionString), SQL_NTS, nullptr, 0,
                                         nullptr, SQL_DRIVER_NOPROMPT);
    // The UTF-8 text and this UTF-16 copy both hold the password, and each is overwritten as soon
    // as it has been used.
    Wipe(connectionString);
    if (!Ok(result))
    {
        // The driver's messages name the server and the login, never the password.
        outError = "cannot connect to " + inSettings.Server + ":" + std::to_string(inSettings.Port) + ": " +
                   Diagnostics(SQL_HANDLE_DBC, _connection, nullptr, nullptr);
        // Freed here, after its diagnostics were read, because it never connected; with the
        // pointer null, Close skips SQLDisconnect and frees only the environment.
        SQLFreeHandle(SQL_HANDLE_DBC, _connection);
        _connection = nullptr;
        Close();
        return false;
    }
    return true;
}

// Releases in reverse order of creation, as ODBC requires: disconnect, free the connection, then
// the environment it belongs to. Nulling the handles makes a second call do nothing.
void SqlConnection::Close()
{
    if (_connection)
    {
        SQLDisconnect(_connection);
        SQLFreeHandle(SQL_HANDLE_DBC, _connection);
        _connection = nullptr;
    }
    if (_environment)
    {
        SQLFreeHandle(SQL_HANDLE_ENV, _environment);
        _environment = nullptr;
    }
}

// Without a row set, the rows a statement returns are skipped and only affected counts are
// collected.
SqlResult SqlConnection::Execute(std::string_view inSql, const std::vector<SqlParameter>& inParameters)
{
    return Run(inSql, inParameters, nullptr);
}

SqlResult SqlConnection::Query(std::string_view inSql, const std::vector<SqlParameter>& inParameters,
                               SqlRowSet& outRows)
{
    // Cleared first, so rows of an earlier query do not remain when this one fails.
    outRows = {};
    return Run(inSql, inParameters, &outRows);
}

// Carries one statement from matching to clean-up. Succeeded is set only when SQLMoreResults
// reports the end of the batch, so any other way out of the loop is a failure with diagnostics.
SqlResult SqlConnection::Run(std::string_view inSql, const std::vector<SqlParameter>& inParameters,
                             SqlRowSet* outRows)
{
    if (!_connection)
    {
        return Failure("not connected");
    }
    SqlParameterMarkers markers = SqlParameterMarkers::FromNamed(inSql);
    std::vector<const SqlParameter*> parameters;
    // Checked before a statement handle exists, so this return has nothing to free.
    if (std::string problem = MatchNames(markers, inParameters, parameters); !problem.empty())
    {
        return Failure(problem);
    }
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!Ok(SQLAllocHandle(SQL_HANDLE_STMT, _connection, &statement)))
    {
        return Failure(Diagnostics(SQL_HANDLE_DBC, _connection, nullptr, nullptr));
    }
    SQLSetStmtAttr(statement, SQL_ATTR_QUERY_TIMEOUT,
                   reinterpret_cast<SQLPOINTER>(static_cast<intptr_t>(_statementTimeoutSeconds)), 0);

    SqlResult result;
    // A deque because the driver keeps addresses into these elements: adding at the end does not
    // move the earlier ones, as a growing vector would.
    std::deque<BoundValue> values;
    std::string state;
    bool bound = true;
    for (size_t i = 0; i < parameters.size() && bound; ++i)
    {
        bound = Ok(Bind(statement, static_cast<SQLUSMALLINT>(i + 1), *parameters[i], values.emplace_back()));
    }
    std::u16string text = Utf8::ToUtf16(markers.Text);
    // A failed bind skips execution and the loop below, so the diagnostics read afterwards are
    // those of the bind.
    SQLRETURN outcome =
        bound ? SQLExecDirectW(statement, Wide(text), static_cast<SQLINTEGER>(text.size())) : SQL_ERROR;
    // Later results of a batch can carry errors too, so all of them are read.
    bool rowsRead = false;
    // SQL_NO_DATA from the execution itself is no error: ODBC 3 returns it for an UPDATE or DELETE
    // that touched no rows.
    while (Ok(outcome) || outcome == SQL_NO_DATA)
    {
        SQLLEN rows = 0;
        SQLSMALLINT columns = 0;
        // Only the first result with columns fills outRows; later ones are passed over, as their
        // columns may differ.
        if (outcome != SQL_NO_DATA && outRows && !rowsRead && Ok(SQLNumResultCols(statement, &columns)) &&
            columns > 0)
        {
            rowsRead = true;
            // ReadRows ends with SQL_NO_DATA when it has read everything; any other value is a
            // failed call and leaves Succeeded unset.
            if (outcome = ReadRows(statement, columns, *outRows); outcome != SQL_NO_DATA)
            {
                break;
            }
        }
        else if (outcome != SQL_NO_DATA && Ok(SQLRowCount(statement, &rows)) && rows > 0)
        {
            // Adds up across the batch: an UPDATE of 3 rows and a DELETE of 2 give 5. The test
            // above drops the -1 reported when a count is not known.
            result.RowsAffected += rows;
        }
        // An error in a later statement shows up here and ends the loop through its condition,
        // with Succeeded still unset.
        outcome = SQLMoreResults(statement);
        if (outcome == SQL_NO_DATA)
        {
            result.Succeeded = true;
            break;
        }
    }
    if (!result.Succeeded)
    {
        result.Error = Diagnostics(SQL_HANDLE_STMT, statement, &state, &result.NativeError);
        // The ODBC states for an expired statement time-out and an expired connection time-out.
        result.TimedOut = state == "HYT00" || state == "HYT01";
    }
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    SQLUINTEGER dead = SQL_CD_FALSE;
    SQLGetConnectAttr(_connection, SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr);
    // States of class 08, such as 08S01, are connection failures. The statement handle is already
    // freed by now, which has to happen before its connection goes.
    if (result.TimedOut || dead == SQL_CD_TRUE || state.starts_with("08"))
    {
        Close();
    }
    return result;
}
