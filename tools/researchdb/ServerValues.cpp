/*
 * Builds the table of answers to server variables and property functions from the session's
 * identity, the counters passed in and fixed texts that present a SQL Server 2019. The map is made
 * anew on each call, so it is a snapshot: a caller needs a fresh one after a statement changes the
 * row count, error or transaction depth.
 */
#include "ServerValues.h"

namespace
{
constexpr const char* VERSION_TEXT = "Microsoft SQL Server 2019 (RTM) - 15.0.2000.5 (X64)\n"
                                     "\tresearchdb: a research database stand-in that stores rows in SQLite";
} // namespace

std::map<std::string, SqlValue> ServerValues::For(const SessionIdentity& inIdentity, int inTransactionCount,
                                                  int64_t inLastRowCount, int32_t inLastError,
                                                  int64_t inTextSize)
{
    SqlValue login = SqlValue::Text(inIdentity.Login);
    SqlValue server = SqlValue::Text("RESEARCHDB");
    // Keys are matched exactly by the map: upper case, with no quotes around the property name. A
    // lookup has to bring its expression into that form first.
    return {
        {"@@TRANCOUNT", SqlValue::Integer(inTransactionCount)},
        {"@@VERSION", SqlValue::Text(VERSION_TEXT)},
        {"@@SPID", SqlValue::Integer(inIdentity.Spid)},
        {"@@SERVERNAME", server},
        {"@@SERVICENAME", SqlValue::Text("MSSQLSERVER")},
        {"@@LANGUAGE", SqlValue::Text("us_english")},
        {"@@ROWCOUNT", SqlValue::Integer(inLastRowCount)},
        {"@@ERROR", SqlValue::Integer(inLastError)},
        {"@@MAX_PRECISION", SqlValue::Integer(38)},
        {"@@TEXTSIZE", SqlValue::Integer(inTextSize)},
        {"@@IDENTITY", SqlValue::Null()},
        {"@@OPTIONS", SqlValue::Integer(0)},
        {"@@NESTLEVEL", SqlValue::Integer(0)},
        {"@@LOCK_TIMEOUT", SqlValue::Integer(-1)},
        {"@@DATEFIRST", SqlValue::Integer(7)},
        {"@@MICROSOFTVERSION", SqlValue::Integer(0x0F0007D0)},
        {"DB_NAME()", SqlValue::Text(inIdentity.DatabaseName)},
        {"SUSER_SNAME()", login},
        {"SUSER_NAME()", login},
        {"USER_NAME()", login},
        {"ORIGINAL_LOGIN()", login},
        {"SCHEMA_NAME()", SqlValue::Text("dbo")},
        {"SERVERPROPERTY(PRODUCTVERSION)", SqlValue::Text("15.0.2000.5")},
        {"SERVERPROPERTY(PRODUCTLEVEL)", SqlValue::Text("RTM")},
        {"SERVERPROPERTY(EDITION)", SqlValue::Text("Developer Edition (64-bit)")},
        {"SERVERPROPERTY(ENGINEEDITION)", SqlValue::Integer(3)},
        {"SERVERPROPERTY(SERVERNAME)", server},
        {"SERVERPROPERTY(MACHINENAME)", server},
        {"SERVERPROPERTY(COLLATION)", SqlValue::Text("SQL_Latin1_General_CP1_CI_AS")},
        {"SERVERPROPERTY(ISINTEGRATEDSECURITYONLY)", SqlValue::Integer(0)},
    };
}
