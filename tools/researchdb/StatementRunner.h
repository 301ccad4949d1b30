#pragma once

#include "RpcRequest.h"
#include "SqlStatementSplitter.h"
#include "SqlValue.h"
#include "TransactionControl.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class Database;
class IfElseStructure;
class RequestWatch;
class ResponseWriter;
class SqlError;

struct SessionIdentity
{
    uint16_t Spid = 0;
    std::string Login;
    std::string DatabaseName;
};

// Runs the requests of one session: SQL batches, sp_executesql calls and transaction requests, with the
// session's SET options and transaction count. Statement errors become ERROR tokens; a failing statement
// ends its batch, and with XACT_ABORT ON it also rolls the transaction back.
class StatementRunner
{
public:
    StatementRunner(Database& inDatabase, RequestWatch& inWatch, SessionIdentity inIdentity);

    void RunBatch(std::string_view inSql, ResponseWriter& ioWriter);
    void RunRpc(const std::vector<RpcCall>& inCalls, ResponseWriter& ioWriter);
    void RunTransactionRequest(std::string_view inPayload, ResponseWriter& ioWriter);
    // The reset-connection flag of a request: options back to their defaults, transaction undone unless kept.
    void Reset(bool inKeepTransaction, ResponseWriter& ioWriter);
    // After an attention: SQL Server keeps the transaction open unless XACT_ABORT is on.
    void AfterCancel(ResponseWriter& ioWriter);
    // True when an open transaction had to be rolled back.
    bool Close();

private:
    using Variables = std::map<std::string, SqlValue>;

    void RunStatements(const std::vector<SqlStatement>& inStatements, const Variables& inVariables,
                       bool inInProc, ResponseWriter& ioWriter);
    void RunAt(const std::vector<SqlStatement>& inStatements, const IfElseStructure& inStructure,
               size_t inIndex, const Variables& inVariables, bool inInProc, ResponseWriter& ioWriter);
    void RunOne(const SqlStatement& inStatement, const Variables& inVariables, bool inInProc,
                ResponseWriter& ioWriter);
    void RunSet(const SqlStatement& inStatement, ResponseWriter& ioWriter);
    void RunUse(const SqlStatement& inStatement, bool inInProc, ResponseWriter& ioWriter);
    void RunTransactionStatement(const SqlStatement& inStatement, bool inInProc, ResponseWriter& ioWriter);
    void RunData(const SqlStatement& inStatement, const Variables& inVariables, bool inInProc,
                 ResponseWriter& ioWriter);
    void RunExec(const SqlStatement& inStatement, const Variables& inVariables, ResponseWriter& ioWriter);
    void ExecuteSql(const std::vector<RpcParameter>& inArguments, ResponseWriter& ioWriter);
    bool Condition(const SqlStatement& inStatement, const Variables& inVariables);
    void Fail(const SqlError& inError, bool inInProc, ResponseWriter& ioWriter);
    void StatementDone(bool inInProc, uint16_t inCommand, std::optional<int64_t> inRowCount,
                       ResponseWriter& ioWriter);
    std::map<std::string, SqlValue> ServerValues() const;

    Database& _database;
    RequestWatch& _watch;
    SessionIdentity _identity;
    TransactionControl _transactions;
    bool _noCount = false;
    bool _xactAbort = false;
    bool _implicitTransactions = false;
    int64_t _textSize = 2147483647;
    int64_t _lastRowCount = 0;
    int32_t _lastError = 0;
};
