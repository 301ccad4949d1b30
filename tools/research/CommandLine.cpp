/*
 * Sorts arguments in one pass into option values, positional arguments and the help flag, which
 * the getters then read. Parse stops at the first error, and what it stored before that stays in
 * the object.
 */
#include "CommandLine.h"

bool CommandLine::Parse(const std::vector<std::string>& inArguments,
                        const std::set<std::string>& inValueOptions, std::string& outError)
{
    for (size_t i = 0; i < inArguments.size(); ++i)
    {
        const std::string& argument = inArguments[i];
        if (argument == "--help" || argument == "-h")
        {
            _help = true;
        }
        else if (inValueOptions.contains(argument))
        {
            if (i + 1 >= inArguments.size())
            {
                outError = argument + " needs a value";
                return false;
            }
            // Advancing i consumes the value, so it is taken as it stands even when it begins with
            // a dash.
            _values[argument].push_back(inArguments[++i]);
        }
        else if (argument.starts_with("-") && argument != "-")
        {
            outError = "unknown option " + argument;
            return false;
        }
        else
        {
            // A lone "-" also lands here, as it is exempt from the option test.
            _positional.push_back(argument);
        }
    }
    return true;
}

std::string CommandLine::Value(const std::string& inOption) const
{
    const auto found = _values.find(inOption);
    // back() always has an element, because Parse creates an entry only while adding a value to
    // it.
    return found == _values.end() ? "" : found->second.back();
}

std::vector<std::string> CommandLine::Values(const std::string& inOption) const
{
    const auto found = _values.find(inOption);
    return found == _values.end() ? std::vector<std::string>{} : found->second;
}
