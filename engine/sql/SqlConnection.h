#pragma once

#include "engine/sql/SqlConnectionSettings.h"
#include "engine/sql/SqlParameter.h"
#include "engine/sql/SqlResult.h"
#include "engine/sql/SqlRowSet.h"

#include <string>
#include <string_view>
#include <vector>

// One SQL Server connection through FreeTDS's ODBC driver: the one FreeTDS interface that sends wide text as
// NVARCHAR and an empty string as an empty string (ct-lib and db-lib do neither). Not for use from two
// threads at once.
//
// Every statement has the settings' time limit. SQL Server keeps a timed-out statement's transaction open,
// so after a time-out or a broken link the connection is dropped, which makes the server roll it back.
class SqlConnection
{
public:
    SqlConnection();
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    bool Open(const SqlConnectionSettings& inSettings, std::string& outError);
    // Runs a statement whose parameters are named in its text ("... VALUES (@GUID, ...)"); every name in the
    // text needs a parameter and every parameter must be used. Values are bound, never pasted into the text.
    SqlResult Execute(std::string_view inSql, const std::vector<SqlParameter>& inParameters = {});
    // Runs a statement as Execute does and keeps the rows of its first result set. NVARCHAR, INT, REAL,
    // FLOAT and BIT columns keep their types; other types arrive as text. The time limit bounds each wait for
    // the server, also while the rows arrive.
    SqlResult Query(std::string_view inSql, const std::vector<SqlParameter>& inParameters,
                    SqlRowSet& outRows);
    SqlResult BeginTransaction() { return Execute("BEGIN TRANSACTION"); }
    SqlResult Commit() { return Execute("COMMIT TRANSACTION"); }
    SqlResult Rollback() { return Execute("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION"); }
    void Close();
    bool IsOpen() const { return _connection != nullptr; }

private:
    SqlResult Run(std::string_view inSql, const std::vector<SqlParameter>& inParameters, SqlRowSet* outRows);
    std::string Diagnostics(short inHandleType, void* inHandle, std::string* outState, int* outNative) const;

    void* _environment = nullptr;
    void* _connection = nullptr;
    int _statementTimeoutSeconds = 2;
};
