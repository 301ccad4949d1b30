/*
 * Checks that ResearchSchema::ParseTable turns text of the form Name:Column=TYPE,... into a table
 * description and gives no table for text that departs from it.
 */
#include "ResearchSchema.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(ExtraTableTest, ADeclarationGivesItsColumnsInOrder)
{
    // Type names match in either case, as nvarchar(max) shows, and the number in parentheses
    // becomes MaxChars.
    const std::optional<SchemaTable> table = ResearchSchema::ParseTable(
        "Recall:GUID=NVARCHAR(64),Notes=nvarchar(max),Score=REAL,Turns=INT,Done=BIT");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Name, "Recall");
    ASSERT_EQ(table->Columns.size(), 5u);
    EXPECT_EQ(table->Columns[0].Name, "GUID");
    EXPECT_EQ(table->Columns[0].Type, eColumnType::NVarChar);
    EXPECT_EQ(table->Columns[0].MaxChars, 64);
    EXPECT_EQ(table->Columns[1].Type, eColumnType::NVarCharMax);
    EXPECT_EQ(table->Columns[2].Type, eColumnType::Real);
    EXPECT_EQ(table->Columns[3].Type, eColumnType::Int);
    EXPECT_EQ(table->Columns[4].Type, eColumnType::Bit);
}

TEST(ExtraTableTest, AnythingElseIsRefused)
{
    // Names go into SQL quoted, so only plain names are taken.
    for (const char* declaration :
         {"", "Recall", "Recall:", "Recall:GUID", "Recall:GUID=TEXT", "Recall:GUID=NVARCHAR(0)",
          "Recall:GUID=NVARCHAR(4001)", "Recall:GUID=NVARCHAR(6x)", "Re\"call:GUID=INT", "Recall:G UID=INT",
          "Recall:GUID=INT,", ":GUID=INT"})
    {
        // Refusal is an empty optional, not an exception; a trailing comma or a length of 0 or
        // 4001 is enough for it.
        EXPECT_FALSE(ResearchSchema::ParseTable(declaration)) << declaration;
    }
}
} // namespace
