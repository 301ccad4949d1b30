#pragma once

#include <string>
#include <string_view>
#include <vector>

// ODBC binds parameters by position ('?'); our statements name them ("@GUID"). This turns each @name outside
// literals, quoted names and comments into a '?' and lists the names in order, so a name used twice is
// bound twice. System values such as @@TRANCOUNT are left alone.
class SqlParameterMarkers
{
public:
    std::string Text;
    std::vector<std::string> Names; // with their '@', as written

    static SqlParameterMarkers FromNamed(std::string_view inSql);
};
