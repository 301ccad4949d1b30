/*
 * Carries out a client's requests on the database and writes the replies. Batches and procedure
 * calls both end in RunStatements, which steps through the split statements; RunAt settles their
 * IF conditions and RunOne passes the chosen statement to the method for its keyword. Failures
 * travel up as SqlError to the method that took the request, where Fail reports them, so the
 * statements behind the failed one are not run. Session options, the last row count and the last
 * error live in the object and carry over from one request to the next.
 */
#include "StatementRunner.h"

#include "AsciiText.h"
#include "ByteReader.h"
#include "Database.h"
#include "ExecArguments.h"
#include "ExecuteSqlArguments.h"
#include "IfElseStructure.h"
#include "RequestHeaders.h"
#include "RequestWatch.h"
#include "ResponseWriter.h"
#include "ServerValues.h"
#include "SqlError.h"
#include "SqlLexer.h"
#include "SqliteTranslator.h"
#include "WholeNumber.h"

#include <cstdint>

namespace
{
using eDone = ResponseWriter::eDone;

// These are numbers of the TDS protocol: kinds of environment change, the command reported with a
// finished statement, and kinds of transaction request. Client drivers interpret them, so they
// can't be chosen freely.
constexpr uint8_t ENV_DATABASE = 1;
constexpr uint8_t ENV_LANGUAGE = 2;
constexpr uint8_t ENV_RESET_CONNECTION = 18;
constexpr uint16_t COMMAND_SELECT = 0xC1;
constexpr uint16_t COMMAND_INSERT = 0xC3;
constexpr uint16_t COMMAND_DELETE = 0xC4;
constexpr uint16_t COMMAND_UPDATE = 0xC5;
constexpr uint16_t TM_BEGIN = 5;
constexpr uint16_t TM_COMMIT = 7;
constexpr uint16_t TM_ROLLBACK = 8;
// Of one procedure call; for sp_executesql the statement's text and its declarations count too.
constexpr size_t MAX_PROCEDURE_PARAMETERS = 2100;

SqlError Unsupported(const std::string& inWhat)
{
    return SqlError(50000, 16, inWhat + " is not supported by the research database stand-in.");
}

// An empty statement starts with nothing, which keeps front() from being called on it.
bool Starts(const SqlStatement& inStatement, const char* inWord)
{
    return !inStatement.empty() && inStatement.front().IsWord(inWord);
}

} // namespace

// The transactions work on the same database object as the data statements, so that BEGIN and
// ROLLBACK cover what those change.
StatementRunner::StatementRunner(Database& inDatabase, RequestWatch& inWatch, SessionIdentity inIdentity)
    : _database(inDatabase), _watch(inWatch), _identity(std::move(inIdentity)), _transactions(inDatabase)
{
}

// Built anew for each use, because the transaction count, row count and last error change from
// statement to statement.
std::map<std::string, SqlValue> StatementRunner::ServerValues() const
{
    return ServerValues::For(_identity, _transactions.Count(), _lastRowCount, _lastError, _textSize);
}

void StatementRunner::RunBatch(std::string_view inSql, ResponseWriter& ioWriter)
{
    try
    {
        // The whole text is split into tokens before the first statement runs, so an unclosed
        // quote at the end keeps the entire batch from running. A batch brings no parameters,
        // hence the empty map.
        RunStatements(SqlStatementSplitter::Split(SqlLexer::Tokenize(inSql)), {}, false, ioWriter);
    }
    catch (const SqlError& error)
    {
        // Comes before the report: if the request was interrupted, this throws and the error is
        // not sent as the statement's own.
        _watch.ThrowIfInterrupted();
        Fail(error, false, ioWriter);
    }
}

// Only sp_executesql is known, by number or by name. Any other procedure gets an error and its own
// closing token, and the loop goes on with the next call.
void StatementRunner::RunRpc(const std::vector<RpcCall>& inCalls, ResponseWriter& ioWriter)
{
    for (const RpcCall& call : inCalls)
    {
        // Drops the qualifiers up to the last point, so "sys.sp_executesql" is found as
        // "sp_executesql".
        std::string name = call.ProcName.substr(
            call.ProcName.rfind('.') == std::string::npos ? 0 : call.ProcName.rfind('.') + 1);
        if (call.ProcId == RpcRequest::PROC_SP_EXECUTESQL ||
            AsciiText::EqualsIgnoreCase(name, "sp_executesql"))
        {
            ExecuteSql(call.Parameters, ioWriter);
            continue;
        }
        std::string shown =
            call.ProcName.empty() ? "procedure id " + std::to_string(call.ProcId) : call.ProcName;
        ioWriter.Error(SqlError(2812, 16, "Could not find stored procedure '" + shown + "'."));
        ioWriter.Done(eDone::DoneProc, ResponseWriter::DONE_ERROR, 0, 0);
    }
}

// Performs the transaction requests that drivers send in binary form instead of as SQL text. The
// reads must follow the order of the fields in the payload.
void StatementRunner::RunTransactionRequest(std::string_view inPayload, ResponseWriter& ioWriter)
{
    ByteReader reader(inPayload);
    RequestHeaders::Skip(reader);
    uint16_t request = reader.U16();
    try
    {
        if (request == TM_BEGIN)
        {
            reader.U8(); // isolation level
            // The name is read only to move past it; it has no effect here.
            reader.ByteLengthUtf16();
            _watch.BeforeStatement();
            _transactions.Begin(ioWriter);
        }
        else if (request == TM_COMMIT || request == TM_ROLLBACK)
        {
            reader.ByteLengthUtf16();
            // The flag may be absent, so the end is checked before it is read. A value other than
            // 0 asks for a new transaction right after this one ends.
            bool beginAgain = !reader.AtEnd() && reader.U8() != 0;
            _watch.BeforeStatement();
            if (request == TM_COMMIT)
            {
                _transactions.Commit(ioWriter);
            }
            else
            {
                _transactions.Rollback(ioWriter);
            }
            if (beginAgain)
            {
                _transactions.Begin(ioWriter);
            }
        }
        else
        {
            throw Unsupported("Transaction manager request " + std::to_string(request));
        }
        StatementDone(false, 0, std::nullopt, ioWriter);
    }
    catch (const SqlError& error)
    {
        _watch.ThrowIfInterrupted();
        Fail(error, false, ioWriter);
    }
}

// Puts the session options back to their starting values, so that the next user of a pooled
// connection doesn't inherit them. An open transaction is given up unless the caller asks to keep
// it.
void StatementRunner::Reset(bool inKeepTransaction, ResponseWriter& ioWriter)
{
    if (!inKeepTransaction)
    {
        _transactions.Abandon();
    }
    _noCount = false;
    _xactAbort = false;
    _implicitTransactions = false;
    // The largest value that RunSet accepts for TEXTSIZE.
    _textSize = 2147483647;
    ioWriter.EnvChangeBytes(ENV_RESET_CONNECTION, "", "");
}

// With XACT_ABORT on, a cancelled request takes its open transaction with it; with the option off,
// the transaction stays open for the client to end.
void StatementRunner::AfterCancel(ResponseWriter& ioWriter)
{
    if (_xactAbort && _transactions.Count() > 0)
    {
        _transactions.Rollback(ioWriter);
    }
}

bool StatementRunner::Close()
{
    return _transactions.Abandon();
}

// Moves on by structure.End rather than by one, so that the statements governed by an IF are run
// by RunAt alone and not a second time from here.
void StatementRunner::RunStatements(const std::vector<SqlStatement>& inStatements,
                                    const Variables& inVariables, bool inInProc, ResponseWriter& ioWriter)
{
    IfElseStructure structure(inStatements);
    for (size_t index = 0; index < inStatements.size(); index = structure.End(index))
    {
        RunAt(inStatements, structure, index, inVariables, inInProc, ioWriter);
    }
}

void StatementRunner::RunAt(const std::vector<SqlStatement>& inStatements, const IfElseStructure& inStructure,
                            size_t inIndex, const Variables& inVariables, bool inInProc,
                            ResponseWriter& ioWriter)
{
    // A loop, not recursion: an IF runs one of the statements that it governs, which may be an IF again.
    while (Starts(inStatements[inIndex], "IF"))
    {
        // The splitter puts the governed statement directly behind its IF, so a true condition
        // moves on by one. The loop then looks again, which also handles IF ... ELSE IF ...
        // chains.
        if (Condition(inStatements[inIndex], inVariables))
        {
            ++inIndex;
        }
        else if (std::optional<size_t> elseBranch = inStructure.ElseBranch(inIndex))
        {
            inIndex = *elseBranch;
        }
        else
        {
            // A false condition without an ELSE runs nothing and writes nothing.
            return;
        }
    }
    RunOne(inStatements[inIndex], inVariables, inInProc, ioWriter);
}

// Lets SQLite decide: IF @a = 1 becomes SELECT CASE WHEN @a = 1 THEN 1 ELSE 0 END. A condition
// that comes out as NULL lands in ELSE and counts as false, as in T-SQL. The last row count stays
// untouched, so a condition on @@ROWCOUNT leaves it for the statements behind.
bool StatementRunner::Condition(const SqlStatement& inStatement, const Variables& inVariables)
{
    if (inStatement.size() < 2)
    {
        throw SqlError(102, 15, "Incorrect syntax near 'IF'.");
    }
    SqlStatement query = {{eSqlToken::Word, "SELECT"}, {eSqlToken::Word, "CASE"}, {eSqlToken::Word, "WHEN"}};
    // Leaves out the IF itself and copies the rest as the condition.
    query.insert(query.end(), inStatement.begin() + 1, inStatement.end());
    for (const char* word : {"THEN", "1", "ELSE", "0", "END"})
    {
        bool digit = word[0] == '1' || word[0] == '0';
        query.push_back({digit ? eSqlToken::Number : eSqlToken::Word, word});
    }
    TranslationContext context{_identity.DatabaseName, inVariables, ServerValues()};
    CommandOutcome outcome = _database.Run(SqliteTranslator::Translate(query, context));
    // CASE without FROM gives exactly one row with one column.
    const SqlValue& value = outcome.Result.Rows.at(0).at(0);
    return std::holds_alternative<int64_t>(value.Data) && std::get<int64_t>(value.Data) != 0;
}

// Expects a statement that is not empty, as the splitter delivers them, and no IF, since RunAt has
// resolved those.
void StatementRunner::RunOne(const SqlStatement& inStatement, const Variables& inVariables, bool inInProc,
                             ResponseWriter& ioWriter)
{
    const SqlToken& first = inStatement.front();
    std::string keyword = first.Upper();
    // A statement must open with a plain word; a quoted name, number or symbol is a syntax error.
    if (first.Kind != eSqlToken::Word)
    {
        throw SqlError(102, 15, "Incorrect syntax near '" + first.Text + "'.");
    }
    if (keyword == "SET")
    {
        RunSet(inStatement, ioWriter);
    }
    else if (keyword == "BEGIN" || keyword == "COMMIT" || keyword == "ROLLBACK" || keyword == "SAVE")
    {
        RunTransactionStatement(inStatement, inInProc, ioWriter);
    }
    else if (keyword == "USE")
    {
        RunUse(inStatement, inInProc, ioWriter);
    }
    else if (keyword == "EXEC" || keyword == "EXECUTE")
    {
        // Needs no inInProc, because ExecuteSql marks the statements inside as belonging to a
        // procedure by itself.
        RunExec(inStatement, inVariables, ioWriter);
    }
    else if (keyword == "SELECT" || keyword == "INSERT" || keyword == "DELETE" || keyword == "UPDATE")
    {
        RunData(inStatement, inVariables, inInProc, ioWriter);
    }
    else
    {
        throw Unsupported("The " + keyword + " statement");
    }
}

// Changes the session's options. Unlike the other statements, a successful SET writes no closing
// token of its own.
void StatementRunner::RunSet(const SqlStatement& inStatement, ResponseWriter& ioWriter)
{
    if (inStatement.size() < 3)
    {
        throw SqlError(102, 15, "Incorrect syntax near 'SET'.");
    }
    const SqlToken& option = inStatement[1];
    if (option.Kind == eSqlToken::Variable)
    {
        throw Unsupported("Assigning variables with SET");
    }
    const SqlToken& last = inStatement.back();
    if (last.IsWord("ON") || last.IsWord("OFF"))
    {
        bool on = last.IsWord("ON");
        // One ON or OFF at the end applies to all the options listed before it, as in SET NOCOUNT,
        // XACT_ABORT ON. The bound i + 1 leaves out that last word; options without a field here
        // are passed over.
        for (size_t i = 1; i + 1 < inStatement.size(); ++i)
        {
            const SqlToken& name = inStatement[i];
            if (name.IsWord("NOCOUNT"))
            {
                _noCount = on;
            }
            else if (name.IsWord("XACT_ABORT"))
            {
                _xactAbort = on;
            }
            else if (name.IsWord("IMPLICIT_TRANSACTIONS"))
            {
                _implicitTransactions = on;
            }
        }
        return;
    }
    if (option.IsWord("TEXTSIZE") && inStatement[2].Kind == eSqlToken::Number)
    {
        if (inStatement[2].Text.find_first_of(".eE") != std::string::npos)
        {
            throw SqlError(102, 15, "Incorrect syntax near '" + inStatement[2].Text + "'.");
        }
        std::optional<int64_t> size = WholeNumber::Parse(inStatement[2].Text);
        // Covers both a number too large for 64 bits, where Parse gives no value, and one that
        // fits there but not in an int.
        if (!size || *size > INT32_MAX)
        {
            throw WholeNumber::Overflow("int");
        }
        _textSize = *size;
    }
    else if (option.IsWord("LANGUAGE"))
    {
        std::string language = inStatement[2].Text;
        // The client is told of the change, but no language is stored, and the old value reported
        // is a fixed one.
        ioWriter.EnvChangeText(ENV_LANGUAGE, language, "us_english");
        ioWriter.Info(5703, "Changed language setting to " + language + ".");
    }
    // Other session options (DATEFORMAT, DATEFIRST, TRANSACTION ISOLATION LEVEL, ...) change nothing here.
}

// Accepts only the database that the session already has. The client still gets the notice of a
// change, with the same name as old and new value, because it expects one after USE.
void StatementRunner::RunUse(const SqlStatement& inStatement, bool inInProc, ResponseWriter& ioWriter)
{
    if (inStatement.size() != 2)
    {
        throw SqlError(102, 15, "Incorrect syntax near 'USE'.");
    }
    const std::string& name = inStatement[1].Text;
    if (!AsciiText::EqualsIgnoreCase(name, _identity.DatabaseName))
    {
        throw SqlError(
            911, 16, "Database '" + name + "' does not exist. Make sure that the name is entered correctly.");
    }
    ioWriter.EnvChangeText(ENV_DATABASE, _identity.DatabaseName, _identity.DatabaseName);
    ioWriter.Info(5701, "Changed database context to '" + _identity.DatabaseName + "'.");
    StatementDone(inInProc, 0, std::nullopt, ioWriter);
}

void StatementRunner::RunTransactionStatement(const SqlStatement& inStatement, bool inInProc,
                                              ResponseWriter& ioWriter)
{
    const SqlToken& first = inStatement.front();
    bool transactionWord =
        inStatement.size() >= 2 && (inStatement[1].IsWord("TRAN") || inStatement[1].IsWord("TRANSACTION") ||
                                    inStatement[1].IsWord("WORK"));
    // Index of an optional transaction name: 2 in BEGIN TRAN t, 1 in COMMIT. One token may stand
    // there and is ignored; in BEGIN TRAN a b, the b at index 3 is reported.
    size_t nameAt = transactionWord ? 2 : 1;
    if (inStatement.size() > nameAt + 1)
    {
        throw SqlError(102, 15, "Incorrect syntax near '" + inStatement[nameAt + 1].Text + "'.");
    }
    if (first.IsWord("SAVE"))
    {
        throw Unsupported("SAVE TRANSACTION");
    }
    // A BEGIN without TRAN or TRANSACTION would open a block, which the splitter and RunAt have no
    // notion of.
    if (first.IsWord("BEGIN") && (!transactionWord || inStatement[1].IsWord("WORK")))
    {
        throw Unsupported("BEGIN ... END blocks and BEGIN DISTRIBUTED TRANSACTION");
    }
    // Reached only after the checks above, so a refused statement touches neither the watch nor
    // the transaction.
    _watch.BeforeStatement();
    if (first.IsWord("BEGIN"))
    {
        _transactions.Begin(ioWriter);
    }
    else if (first.IsWord("COMMIT"))
    {
        _transactions.Commit(ioWriter);
    }
    else
    {
        _transactions.Rollback(ioWriter);
    }
    StatementDone(inInProc, 0, std::nullopt, ioWriter);
}

// The order matters: an implicit transaction opens first, then the server values are gathered,
// then the statement runs, and only after that are the counters replaced.
void StatementRunner::RunData(const SqlStatement& inStatement, const Variables& inVariables, bool inInProc,
                              ResponseWriter& ioWriter)
{
    _watch.BeforeStatement();
    bool readsTable = false;
    for (const SqlToken& token : inStatement)
    {
        // Looks at keywords only. SELECT 1 has none of them and so opens no implicit transaction.
        readsTable |= token.IsWord("FROM") || token.IsWord("INTO") || token.IsWord("UPDATE");
    }
    if (_implicitTransactions && _transactions.Count() == 0 && readsTable)
    {
        _transactions.Begin(ioWriter);
    }
    // Gathered before the counters change, so @@ROWCOUNT and @@ERROR still describe the statement
    // before, while @@TRANCOUNT already includes a transaction opened above.
    TranslationContext context{_identity.DatabaseName, inVariables, ServerValues()};
    CommandOutcome outcome = _database.Run(SqliteTranslator::Translate(inStatement, context));
    if (outcome.IsQuery)
    {
        ioWriter.Rows(outcome.Result);
    }
    // Set only on success. When Run throws, the old row count stays, and Fail records the error's
    // number.
    _lastRowCount = outcome.Changes;
    _lastError = 0;
    const SqlToken& first = inStatement.front();
    // RunOne lets just four keywords through to here, so what is left at the end is UPDATE.
    uint16_t command = first.IsWord("SELECT")   ? COMMAND_SELECT
                       : first.IsWord("INSERT") ? COMMAND_INSERT
                       : first.IsWord("DELETE") ? COMMAND_DELETE
                                                : COMMAND_UPDATE;
    StatementDone(inInProc, command, outcome.Changes, ioWriter);
}

// Turns the written arguments into the parameter list that a procedure call brings, so that both
// ways share ExecuteSql.
void StatementRunner::RunExec(const SqlStatement& inStatement, const Variables& inVariables,
                              ResponseWriter& ioWriter)
{
    ExecuteSql(ExecArguments::Parse(inStatement, inVariables), ioWriter);
}

// Runs the statement text of sp_executesql with its parameters. SqlErrors are reported here and
// don't travel on, so an outer batch continues behind its EXEC, and RunRpc with its next call.
void StatementRunner::ExecuteSql(const std::vector<RpcParameter>& inArguments, ResponseWriter& ioWriter)
{
    try
    {
        if (inArguments.size() > MAX_PROCEDURE_PARAMETERS)
        {
            throw SqlError(8003, 16,
                           "The incoming request has too many parameters. The server supports a maximum of " +
                               std::to_string(MAX_PROCEDURE_PARAMETERS) +
                               " parameters. Reduce the number of parameters and resend the request.");
        }
        ExecuteSqlArguments bound = ExecuteSqlArguments::Bind(inArguments);
        RunStatements(SqlStatementSplitter::Split(SqlLexer::Tokenize(bound.Statement)), bound.Variables, true,
                      ioWriter);
        // The return status and the closing token of the procedure come after the tokens of its
        // statements, and only when all of them succeeded.
        ioWriter.ReturnStatus(0);
        uint16_t status = _transactions.Count() > 0 ? ResponseWriter::DONE_IN_TRANSACTION : 0;
        ioWriter.Done(eDone::DoneProc, status, 0, 0);
    }
    catch (const SqlError& error)
    {
        _watch.ThrowIfInterrupted();
        // Closes the failed statement inside the procedure; the token below then closes the
        // procedure itself. Both carry the error flag.
        Fail(error, true, ioWriter);
        // Asked after Fail, which may have rolled the transaction back.
        uint16_t status = _transactions.Count() > 0 ? ResponseWriter::DONE_IN_TRANSACTION : 0;
        ioWriter.Done(eDone::DoneProc, static_cast<uint16_t>(status | ResponseWriter::DONE_ERROR), 0, 0);
    }
}

// Records the number for @@ERROR, reports the error and closes the statement. With XACT_ABORT on
// it rolls back before the status is worked out, so the client isn't told of a transaction that no
// longer exists.
void StatementRunner::Fail(const SqlError& inError, bool inInProc, ResponseWriter& ioWriter)
{
    _lastError = inError.Number;
    ioWriter.Error(inError);
    if (_xactAbort && _transactions.Count() > 0)
    {
        _transactions.Rollback(ioWriter);
    }
    uint16_t status = _transactions.Count() > 0 ? ResponseWriter::DONE_IN_TRANSACTION : 0;
    ioWriter.Done(inInProc ? eDone::DoneInProc : eDone::Done,
                  static_cast<uint16_t>(status | ResponseWriter::DONE_ERROR), 0, 0);
}

// Writes the closing token of a successful statement. The transaction flag is worked out here,
// after the statement, so a BEGIN already shows it and the final COMMIT no longer does.
void StatementRunner::StatementDone(bool inInProc, uint16_t inCommand, std::optional<int64_t> inRowCount,
                                    ResponseWriter& ioWriter)
{
    uint16_t status = _transactions.Count() > 0 ? ResponseWriter::DONE_IN_TRANSACTION : 0;
    // Without this flag the client disregards the count. NOCOUNT works by leaving it off; the
    // number is written all the same, with 0 where there is none.
    if (inRowCount && !_noCount)
    {
        status |= ResponseWriter::DONE_COUNT;
    }
    ioWriter.Done(inInProc ? eDone::DoneInProc : eDone::Done, status, inCommand,
                  static_cast<uint64_t>(inRowCount.value_or(0)));
}
