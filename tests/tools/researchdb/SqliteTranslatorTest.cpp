/*
 * Checks how one T-SQL statement becomes SQLite text plus a list of bound values. The helper
 * lexes, splits and translates with a fixed context, so a test supplies just the SQL and its
 * variables. Literals, variables and server values turn into ? placeholders whose values stand in
 * Bindings in the same order, while unknown variables and foreign databases or schemas raise
 * SqlError.
 */
#include "SqliteTranslator.h"
#include "SqlError.h"
#include "SqlLexer.h"

#include <gtest/gtest.h>

namespace
{
const std::string COLLATION = "SQL_Latin1_General_CP1_CI_AS";

SqliteCommand Translate(const std::string& inSql, std::map<std::string, SqlValue> inVariables = {})
{
    TranslationContext context{
        "DravikPsychGames",
        std::move(inVariables),
        {{"@@TRANCOUNT", SqlValue::Integer(1)}, {"DB_NAME()", SqlValue::Text("DravikPsychGames")}}};
    std::vector<SqlStatement> statements = SqlStatementSplitter::Split(SqlLexer::Tokenize(inSql));
    // Only the first statement is translated; at() throws when the text holds none.
    return SqliteTranslator::Translate(statements.at(0), context);
}

TEST(SqliteTranslatorTest, LiteralsAndParametersAreBoundNeverPasted)
{
    SqliteCommand command =
        Translate("INSERT INTO WordMemoryData (GUID, WordPool) VALUES (@GUID, N'a''); DROP TABLE x; --')",
                  {{"@GUID", SqlValue::Text("g'1")}});

    // Tokens are joined by single spaces. The doubled quote is one quote in the value, so the DROP
    // text stays data inside the second binding.
    EXPECT_EQ(command.Sql, "INSERT INTO WordMemoryData ( GUID , WordPool ) VALUES ( ? COLLATE " + COLLATION +
                               " , ? COLLATE " + COLLATION + " )");
    ASSERT_EQ(command.Bindings.size(), 2u);
    EXPECT_EQ(std::get<std::string>(command.Bindings[0].Data), "g'1");
    EXPECT_EQ(std::get<std::string>(command.Bindings[1].Data), "a'); DROP TABLE x; --");
}

TEST(SqliteTranslatorTest, ServerValuesAndVarcharLiteralsBecomeValues)
{
    SqliteCommand command = Translate("SELECT @@TRANCOUNT, DB_NAME(), 'café 水'");

    // Text compares as SQL Server's default collation does, numbers need no collation.
    EXPECT_EQ(command.Sql, "SELECT ? , ? COLLATE " + COLLATION + " , ? COLLATE " + COLLATION);
    EXPECT_EQ(std::get<int64_t>(command.Bindings[0].Data), 1);
    EXPECT_EQ(std::get<std::string>(command.Bindings[1].Data), "DravikPsychGames");
    // Without the N prefix a literal passes through the single-byte code page: é has a place
    // there, 水 becomes a question mark.
    EXPECT_EQ(std::get<std::string>(command.Bindings[2].Data), "café ?");
}

TEST(SqliteTranslatorTest, NamesOfOurDatabaseLoseTheirPrefixes)
{
    struct Case
    {
        const char* Sql;
        const char* Expected;
    };
    // Names without prefix or brackets stay as written; the others are put in double quotes, with
    // an inner double quote doubled. TOP 5 moves to the end as LIMIT with a placeholder.
    const std::vector<Case> cases = {
        {"DELETE FROM dbo.CardMatchingData", "DELETE FROM \"CardMatchingData\""},
        {"DELETE FROM [DravikPsychGames].[dbo].[CardMatchingData]", "DELETE FROM \"CardMatchingData\""},
        {"DELETE FROM DravikPsychGames..CardMatchingData", "DELETE FROM \"CardMatchingData\""},
        {"SELECT c.GUID FROM CardMatchingData c", "SELECT \"c\".\"GUID\" FROM CardMatchingData c"},
        {"SELECT TOP 5 GUID FROM [Card\"Data]", "SELECT GUID FROM \"Card\"\"Data\" LIMIT ?"},
        {"SELECT LEN(Theme) FROM CardMatchingData", "SELECT length ( Theme ) FROM CardMatchingData"},
    };
    for (const Case& item : cases)
    {
        EXPECT_EQ(Translate(item.Sql).Sql, item.Expected) << item.Sql;
    }
}

TEST(SqliteTranslatorTest, UnknownNamesAreSqlServerErrors)
{
    struct Case
    {
        const char* Sql;
        int32_t Number;
    };
    for (const Case& item : {Case{"SELECT @Missing", 137}, Case{"SELECT @@NOSUCHTHING", 137},
                             Case{"DELETE FROM master.dbo.CardMatchingData", 208},
                             Case{"DELETE FROM DravikPsychGames.other.CardMatchingData", 208}})
    {
        try
        {
            Translate(item.Sql);
            ADD_FAILURE() << item.Sql;
        }
        catch (const SqlError& error)
        {
            EXPECT_EQ(error.Number, item.Number) << item.Sql;
        }
    }
}
} // namespace
