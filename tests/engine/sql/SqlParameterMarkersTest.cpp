/*
 * Checks the rewriting of named SQL parameters into positional question marks, together with the
 * list of names in marker order.
 */
#include "engine/sql/SqlParameterMarkers.h"

#include <gtest/gtest.h>

namespace
{
TEST(SqlParameterMarkersTest, NamedParametersBecomePositionalMarkers)
{
    struct Case
    {
        const char* Sql;
        const char* Text;
        std::vector<std::string> Names;
    };
    // A name used twice appears twice in Names, one entry per marker. Names inside string
    // literals, brackets, double quotes or comments are left alone, as are @@TRANCOUNT and an @ in
    // the middle of a word. An unterminated literal runs to the end of the text.
    const std::vector<Case> cases = {
        {"INSERT INTO T VALUES (@GUID,@Accuracy)", "INSERT INTO T VALUES (?,?)", {"@GUID", "@Accuracy"}},
        {"SELECT @a WHERE x = @a", "SELECT ? WHERE x = ?", {"@a", "@a"}},
        {"SELECT '@a', N'it''s @b', @c", "SELECT '@a', N'it''s @b', ?", {"@c"}},
        {"SELECT [@a], \"@b\" FROM t", "SELECT [@a], \"@b\" FROM t", {}},
        {"SELECT 1 -- @a\n, @b /* @c */", "SELECT 1 -- @a\n, ? /* @c */", {"@b"}},
        {"IF @@TRANCOUNT > 0 ROLLBACK", "IF @@TRANCOUNT > 0 ROLLBACK", {}},
        {"SELECT odd@name, @x_1#$", "SELECT odd@name, ?", {"@x_1#$"}},
        {"SELECT 'unterminated @a", "SELECT 'unterminated @a", {}},
    };
    for (const Case& item : cases)
    {
        SqlParameterMarkers markers = SqlParameterMarkers::FromNamed(item.Sql);
        EXPECT_EQ(markers.Text, item.Text) << item.Sql;
        EXPECT_EQ(markers.Names, item.Names) << item.Sql;
    }
}
} // namespace
