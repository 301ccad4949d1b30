#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ParameterDeclaration
{
    std::string Name;     // with its '@'
    std::string TypeName; // upper case, without length: NVARCHAR, INT, ...
};

// The @params argument of sp_executesql: "@a int, @b nvarchar(10) OUTPUT".
class ParameterDeclarations
{
public:
    static std::vector<ParameterDeclaration> Parse(std::string_view inText);
};
