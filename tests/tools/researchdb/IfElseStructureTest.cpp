/*
 * Checks how IfElseStructure works out, for a batch split into a flat list of statements, how far
 * an IF reaches and where its ELSE branch starts. SQL text goes through SqlLexer and
 * SqlStatementSplitter first, and the structure is then queried by statement index. Misplaced or
 * too deeply nested IFs must throw SqlError from the constructor, and a step count keeps the work
 * in proportion to the batch.
 */
#include "IfElseStructure.h"
#include "SqlError.h"
#include "SqlLexer.h"

#include <gtest/gtest.h>

namespace
{
std::vector<SqlStatement> Statements(const std::string& inSql)
{
    return SqlStatementSplitter::Split(SqlLexer::Tokenize(inSql));
}

std::string Repeated(const std::string& inText, size_t inCount)
{
    std::string repeated;
    for (size_t i = 0; i < inCount; ++i)
    {
        repeated += inText;
    }
    return repeated;
}

TEST(IfElseStructureTest, EachIfGovernsTheStatementsThatFollowIt)
{
    struct Case
    {
        std::string Sql;
        // One past the last statement governed: in IF 1=1 SELECT 1 ELSE SELECT 2 the IF at 0 ends
        // at 4, the ELSE itself at 3.
        std::vector<size_t> Ends;
        // Index of the statement after the ELSE, 3 in that batch; nullopt for an IF without ELSE
        // and for other statements.
        std::vector<std::optional<size_t>> ElseBranches;
    };
    // Statements: IF and ELSE are statements of their own.
    const std::vector<Case> cases = {
        {"SELECT 1 SELECT 2", {1, 2}, {std::nullopt, std::nullopt}},
        {"IF 1=1 SELECT 1 SELECT 2", {2, 2, 3}, {std::nullopt, std::nullopt, std::nullopt}},
        {"IF 1=1 SELECT 1 ELSE SELECT 2", {4, 2, 3, 4}, {3, std::nullopt, std::nullopt, std::nullopt}},
        // The ELSE belongs to the inner IF.
        {"IF 1=1 IF 2=2 SELECT 1 ELSE SELECT 2",
         {5, 5, 3, 4, 5},
         {std::nullopt, 4, std::nullopt, std::nullopt, std::nullopt}},
        {"IF 1=1 SELECT 1 ELSE IF 2=2 SELECT 2 ELSE SELECT 3",
         {7, 2, 3, 7, 5, 6, 7},
         {3, std::nullopt, std::nullopt, 6, std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const Case& item : cases)
    {
        IfElseStructure structure(Statements(item.Sql));
        for (size_t i = 0; i < item.Ends.size(); ++i)
        {
            EXPECT_EQ(structure.End(i), item.Ends[i]) << item.Sql << " at " << i;
            EXPECT_EQ(structure.ElseBranch(i), item.ElseBranches[i]) << item.Sql << " at " << i;
        }
    }
}

TEST(IfElseStructureTest, MisplacedOrTooDeepIfsFailTheWholeBatch)
{
    struct Case
    {
        std::string Sql;
        int32_t Number;
    };
    // A batch that ends where a statement is due gives 102, an ELSE out of place gives 156. An IF
    // in an ELSE branch counts as nested too, so the ELSE chain of MAX_NESTING + 1 IFs gives 191.
    const std::vector<Case> cases = {
        {"SELECT 1 IF 1=1", 102},
        {"IF 1=1 ELSE SELECT 1", 156},
        {"SELECT 1 ELSE SELECT 2", 156},
        {"IF 1=1 SELECT 1 ELSE SELECT 2 ELSE SELECT 3", 156},
        {"IF 1=1 SELECT 1 ELSE", 102},
        {Repeated("IF 1=1 ", IfElseStructure::MAX_NESTING + 1) + "SELECT 1", 191},
        {"IF 1=1 SELECT 1 ELSE " + Repeated("IF 1=1 SELECT 1 ELSE ", IfElseStructure::MAX_NESTING) +
             "SELECT 1",
         191},
        // Deep enough to overflow the stack of a recursive reading (100,000 did in a sanitizer build).
        {Repeated("IF 1=1 ", 100000) + "SELECT 1", 191},
    };
    for (const Case& item : cases)
    {
        try
        {
            IfElseStructure structure(Statements(item.Sql));
            ADD_FAILURE() << item.Sql.substr(0, 80);
        }
        catch (const SqlError& error)
        {
            EXPECT_EQ(error.Number, item.Number) << item.Sql.substr(0, 80);
        }
    }
    EXPECT_NO_THROW(
        IfElseStructure(Statements(Repeated("IF 1=1 ", IfElseStructure::MAX_NESTING) + "SELECT 1")));
}

TEST(IfElseStructureTest, WorkGrowsWithTheBatchNotWithItsSquare)
{
    // Many IF chains as deep as allowed: looking at each chain again for each of its IFs would take
    // MAX_NESTING times longer.
    const size_t chains = 200;
    std::string chain = Repeated("IF 1=1 ", IfElseStructure::MAX_NESTING) + "SELECT 1 ";
    std::vector<SqlStatement> statements = Statements(Repeated(chain, chains));
    ASSERT_EQ(statements.size(), chains * (IfElseStructure::MAX_NESTING + 1));

    IfElseStructure structure(statements);

    EXPECT_LE(structure.Steps(), 2 * statements.size());
    // The first chain fills indexes 0 to MAX_NESTING, so its outermost IF ends where the second
    // chain starts.
    EXPECT_EQ(structure.End(0), IfElseStructure::MAX_NESTING + 1);
}
} // namespace
