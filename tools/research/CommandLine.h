#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// The arguments of one subcommand: options that take a value ("--out DIR", repeatable), "--help", and the
// rest as positional arguments.
class CommandLine
{
public:
    // False, with the reason, for an unknown option or one without its value.
    bool Parse(const std::vector<std::string>& inArguments, const std::set<std::string>& inValueOptions,
               std::string& outError);

    bool WantsHelp() const { return _help; }
    bool Has(const std::string& inOption) const { return _values.contains(inOption); }
    // The last value given; empty when the option is missing.
    std::string Value(const std::string& inOption) const;
    std::vector<std::string> Values(const std::string& inOption) const;
    const std::vector<std::string>& Positional() const { return _positional; }

private:
    std::map<std::string, std::vector<std::string>> _values;
    std::vector<std::string> _positional;
    bool _help = false;
};
