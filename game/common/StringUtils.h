#pragma once

#include <optional>
#include <string>
#include <vector>

// Joining strings and tidying the spaces of one word. Only U+0020 counts as white space.
class StringUtils
{
public:
    static void AddNextLineToArray(std::vector<std::string>& inArray);
    static std::string CombineToString(const std::vector<std::string>& inArray);

    // Trims the spaces at both ends and folds inner runs of spaces to one. No string gives "NULL"; an empty
    // or all-space string gives the empty string.
    static std::string RemoveWhiteSpaces(const std::optional<std::string>& inName);

    // Without the white space at both ends: ASCII white space, the no-break space and the ideographic space
    // that Chinese input methods type.
    static std::string Trim(const std::string& inText);

private:
    static std::string RemoveAllWhiteSpacesBefore1stChar(const std::string& inName);
    static std::string RemoveAllWhitespacesAfterLastChar(const std::string& inName);
    static std::string Allow1WhitespaceBetweenChar(const std::string& inName);
};
