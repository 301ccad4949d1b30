/*
 * Checks the path from T-SQL text to statements: the lexer turns text into typed tokens, the
 * splitter groups those tokens into statements, and the declaration parser reads parameter lists
 * such as sp_executesql takes. Input that cannot be read is expected to raise an SqlError, and the
 * lexer's errors are also checked by number. The tables stream the input into the message, so a
 * failure names its case.
 */
#include "ParameterDeclarations.h"
#include "SqlError.h"
#include "SqlLexer.h"
#include "SqlStatementSplitter.h"

#include <gtest/gtest.h>

namespace
{
TEST(SqlLexerTest, LiteralsAreUnescapedAndTyped)
{
    std::vector<SqlToken> tokens = SqlLexer::Tokenize(
        "SELECT N'it''s', 'x', [odd]]name], \"q\", @GUID, @@TRANCOUNT, 0x4142, 1.5e3 -- gone\n"
        "/* a /* nested */ comment */ ;");
    // SELECT, eight values, seven commas and the semicolon make 17; both comments, the nested one
    // included, leave no token. It asserts because the lines below index up to 16.
    ASSERT_EQ(tokens.size(), 17u);
    EXPECT_EQ(tokens[1].Kind, eSqlToken::String);
    EXPECT_EQ(tokens[1].Text, "it's");
    EXPECT_TRUE(tokens[1].National);
    EXPECT_FALSE(tokens[3].National);
    EXPECT_EQ(tokens[5].Kind, eSqlToken::QuotedName);
    EXPECT_EQ(tokens[5].Text, "odd]name");
    EXPECT_EQ(tokens[7].Kind, eSqlToken::QuotedName);
    EXPECT_EQ(tokens[9].Kind, eSqlToken::Variable);
    EXPECT_EQ(tokens[9].Text, "@GUID");
    EXPECT_EQ(tokens[11].Kind, eSqlToken::SystemVariable);
    EXPECT_EQ(tokens[13].Kind, eSqlToken::Binary);
    // A binary literal holds its bytes, not its digits: 0x41 0x42 is "AB".
    EXPECT_EQ(tokens[13].Text, "AB");
    EXPECT_EQ(tokens[15].Text, "1.5e3");
    EXPECT_TRUE(tokens[16].IsSymbol(";"));
}

TEST(SqlLexerTest, UnterminatedTextIsAnError)
{
    struct Case
    {
        const char* Sql;
        int32_t Number;
    };
    for (const Case& item : {Case{"SELECT 'open", 105}, Case{"SELECT 1 /* open", 113},
                             Case{"SELECT [open", 1038}, Case{"SELECT 1 ?", 102}})
    {
        try
        {
            SqlLexer::Tokenize(item.Sql);
            ADD_FAILURE() << item.Sql;
        }
        catch (const SqlError& error)
        {
            EXPECT_EQ(error.Number, item.Number) << item.Sql;
        }
    }
}

TEST(SqlLexerTest, NumbersBeyondEveryTypeAreErrors)
{
    struct Case
    {
        std::string Sql;
        int32_t Number; // 0: the literal is fine
    };
    // A float literal above about 1.8e308 gives 168; a decimal one may have 38 digits and gives
    // 1007 beyond them. Leading zeros do not count, digits after the point do: "1." with 38 zeros
    // has 39.
    const std::vector<Case> cases = {
        {"SELECT 1e308", 0},
        {"SELECT 1e309", 168},
        {"SELECT 1.5E+999", 168},
        {"SELECT 1e-999", 0}, // too small only becomes 0
        {"SELECT " + std::string(38, '9'), 0},
        {"SELECT " + std::string(39, '9'), 1007},
        {"SELECT 0000" + std::string(38, '9'), 0},
        {"SELECT 1." + std::string(38, '0'), 1007},
    };
    for (const Case& item : cases)
    {
        try
        {
            SqlLexer::Tokenize(item.Sql);
            EXPECT_EQ(item.Number, 0) << item.Sql;
        }
        catch (const SqlError& error)
        {
            EXPECT_EQ(error.Number, item.Number) << item.Sql;
        }
    }
}

TEST(SqlStatementSplitterTest, StatementsStartAtKeywordsOutsideBrackets)
{
    struct Case
    {
        const char* Sql;
        size_t Statements;
    };
    // SELECT continues an INSERT without VALUES, a UNION or a bracketed subquery, but otherwise
    // starts a statement. IF with its condition and ELSE count on their own, so IF 1 = 1, SELECT
    // 1, ELSE and SELECT 2 make four; empty statements between semicolons are dropped.
    const std::vector<Case> cases = {
        {"SET NOCOUNT ON INSERT INTO t VALUES (1)", 2},
        {"set textsize 100 set quoted_identifier on set xact_abort off", 3},
        {"INSERT INTO t (a) SELECT a FROM u", 1},
        {"INSERT INTO t VALUES (1) SELECT 2", 2},
        {"UPDATE t SET a = 1 WHERE b = 2", 1},
        {"DELETE FROM t WHERE a IN (SELECT a FROM u) SELECT 1", 2},
        {"SELECT 1 UNION ALL SELECT 2", 1},
        {"IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION", 2},
        {"IF 1 = 1 SELECT 1 ELSE SELECT 2", 4},
        {"BEGIN TRAN; DELETE FROM t; COMMIT", 3},
        {"  ;; ", 0},
    };
    for (const Case& item : cases)
    {
        EXPECT_EQ(SqlStatementSplitter::Split(SqlLexer::Tokenize(item.Sql)).size(), item.Statements)
            << item.Sql;
    }
}

TEST(ParameterDeclarationsTest, ReadsNamesAndTypes)
{
    std::vector<ParameterDeclaration> declarations = ParameterDeclarations::Parse(
        "@GUID nvarchar(64), @Accuracy AS real, @Turns NVARCHAR(MAX),@n int OUTPUT");
    ASSERT_EQ(declarations.size(), 4u);
    EXPECT_EQ(declarations[0].Name, "@GUID");
    EXPECT_EQ(declarations[0].TypeName, "NVARCHAR");
    EXPECT_EQ(declarations[1].TypeName, "REAL");
    EXPECT_EQ(declarations[2].TypeName, "NVARCHAR");
    EXPECT_EQ(declarations[3].TypeName, "INT");
    EXPECT_TRUE(ParameterDeclarations::Parse("").empty());
}

TEST(ParameterDeclarationsTest, MalformedOrRepeatedDeclarationsAreErrors)
{
    // In order: no @, no type, a trailing comma, a name repeated in another case, and a stray word
    // after the type.
    for (const char* text : {"GUID nvarchar(10)", "@a", "@a int,", "@a int, @A bit", "@a int garbage"})
    {
        EXPECT_THROW(ParameterDeclarations::Parse(text), SqlError) << text;
    }
}
} // namespace
