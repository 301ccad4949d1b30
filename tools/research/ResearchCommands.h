#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// The research team's commands ("solvenne upload|export|check|report ..."), run from a desktop without a
// window. The program looks a command up here by its first argument; a phone build has none of them.
class ResearchCommands
{
public:
    using Run = int (*)(const std::vector<std::string>& inArguments, std::ostream& outOutput,
                        std::ostream& outErrors);

    // The command named inName, or nullptr when there is none.
    static Run Find(std::string_view inName);
};
