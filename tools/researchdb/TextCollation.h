#pragma once

#include <string_view>

// Text comparison as SQL Server's default collation SQL_Latin1_General_CP1_CI_AS does it where clients can
// tell: letters compare without regard to case (Latin, Greek and Cyrillic), accents count, and the shorter
// text is padded with spaces, so trailing spaces never matter. Other characters compare by code point.
class TextCollation
{
public:
    static constexpr const char* NAME = "SQL_Latin1_General_CP1_CI_AS";

    // Negative, zero or positive, as strcmp; both texts are UTF-8.
    static int Compare(std::string_view inLeft, std::string_view inRight);
};
