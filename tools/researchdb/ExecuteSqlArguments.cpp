#include "ExecuteSqlArguments.h"

#include "AsciiText.h"
#include "ParameterDeclarations.h"
#include "SqlError.h"
#include "TextCodec.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

namespace
{
bool IsOneOf(const std::string& inType, std::initializer_list<const char*> inNames)
{
    for (const char* name : inNames)
    {
        if (inType == name)
        {
            return true;
        }
    }
    return false;
}

SqlError ConversionError(const std::string& inText, const std::string& inType)
{
    return SqlError(245, 16,
                    "Conversion failed when converting the nvarchar value '" + inText.substr(0, 100) +
                        "' to data type " + AsciiText::Upper(inType) + ".");
}

std::string Trimmed(const std::string& inText)
{
    size_t first = inText.find_first_not_of(" \t\r\n");
    size_t last = inText.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : inText.substr(first, last - first + 1);
}

SqlValue ToInteger(const SqlValue& inValue, const std::string& inType)
{
    if (auto real = std::get_if<double>(&inValue.Data))
    {
        return SqlValue::Integer(static_cast<int64_t>(std::trunc(*real)));
    }
    if (std::holds_alternative<int64_t>(inValue.Data))
    {
        return inValue;
    }
    std::string text = Trimmed(inValue.AsText());
    if (inType == "BIT" &&
        (AsciiText::EqualsIgnoreCase(text, "true") || AsciiText::EqualsIgnoreCase(text, "false")))
    {
        return SqlValue::Integer(AsciiText::EqualsIgnoreCase(text, "true") ? 1 : 0);
    }
    char* end = nullptr;
    long long parsed = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0')
    {
        throw ConversionError(text, inType);
    }
    return SqlValue::Integer(parsed);
}

SqlValue ToReal(const SqlValue& inValue, const std::string& inType)
{
    double value = 0;
    if (auto real = std::get_if<double>(&inValue.Data))
    {
        value = *real;
    }
    else if (auto integer = std::get_if<int64_t>(&inValue.Data))
    {
        value = static_cast<double>(*integer);
    }
    else
    {
        std::string text = Trimmed(inValue.AsText());
        char* end = nullptr;
        value = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0' || !std::isfinite(value))
        {
            throw ConversionError(text, inType);
        }
    }
    // REAL holds a 32-bit float.
    return SqlValue::Real(inType == "REAL" ? static_cast<double>(static_cast<float>(value)) : value);
}
} // namespace

SqlValue ExecuteSqlArguments::Convert(const SqlValue& inValue, const std::string& inTypeName)
{
    if (inValue.IsNull())
    {
        return inValue;
    }
    if (IsOneOf(inTypeName, {"CHAR", "VARCHAR", "TEXT"}))
    {
        return SqlValue::Text(TextCodec::ThroughCp1252(inValue.AsText()));
    }
    if (IsOneOf(inTypeName, {"NCHAR", "NVARCHAR", "NTEXT", "SYSNAME"}))
    {
        return SqlValue::Text(inValue.AsText());
    }
    if (IsOneOf(inTypeName, {"INT", "BIGINT", "SMALLINT", "TINYINT"}))
    {
        return ToInteger(inValue, inTypeName);
    }
    if (inTypeName == "BIT")
    {
        SqlValue integer = ToInteger(inValue, inTypeName);
        return SqlValue::Integer(std::get<int64_t>(integer.Data) != 0 ? 1 : 0);
    }
    if (IsOneOf(inTypeName, {"REAL", "FLOAT", "DECIMAL", "NUMERIC", "MONEY", "SMALLMONEY"}))
    {
        return ToReal(inValue, inTypeName);
    }
    if (IsOneOf(inTypeName, {"VARBINARY", "BINARY", "IMAGE"}))
    {
        return SqlValue::Binary(inValue.AsText());
    }
    return inValue;
}

ExecuteSqlArguments ExecuteSqlArguments::Bind(const std::vector<RpcParameter>& inArguments)
{
    for (const RpcParameter& argument : inArguments)
    {
        if (argument.Invalid)
        {
            throw *argument.Invalid;
        }
    }
    auto textArgument = [&](size_t inIndex, const char* inName, bool inRequired) -> std::string
    {
        if (inIndex >= inArguments.size() || inArguments[inIndex].Value.IsNull())
        {
            if (inRequired)
            {
                throw SqlError(201, 16,
                               std::string("Procedure or function 'sp_executesql' expects parameter '") +
                                   inName + "', which was not supplied.");
            }
            return "";
        }
        const RpcParameter& argument = inArguments[inIndex];
        if (argument.SingleByteText || !std::holds_alternative<std::string>(argument.Value.Data))
        {
            throw SqlError(214, 16,
                           std::string("Procedure expects parameter '") + inName +
                               "' of type 'ntext/nchar/nvarchar'.");
        }
        return std::get<std::string>(argument.Value.Data);
    };

    ExecuteSqlArguments bound;
    bound.Statement = textArgument(0, "@statement", true);
    std::string declarationText = textArgument(1, "@params", false);
    std::vector<ParameterDeclaration> declarations = ParameterDeclarations::Parse(declarationText);

    // Looked up rather than searched: a statement may carry thousands of parameters.
    std::map<std::string, const ParameterDeclaration*> declarationsByName;
    for (const ParameterDeclaration& declaration : declarations)
    {
        declarationsByName.emplace(AsciiText::Upper(declaration.Name), &declaration);
    }
    std::set<std::string> supplied;
    for (size_t i = 2; i < inArguments.size(); ++i)
    {
        const RpcParameter& argument = inArguments[i];
        const ParameterDeclaration* declaration = nullptr;
        if (argument.Name.empty())
        {
            declaration = i - 2 < declarations.size() ? &declarations[i - 2] : nullptr;
        }
        else if (auto found = declarationsByName.find(AsciiText::Upper(argument.Name));
                 found != declarationsByName.end())
        {
            declaration = found->second;
        }
        if (!declaration)
        {
            std::string name = argument.Name.empty() ? "parameter " + std::to_string(i + 1) : argument.Name;
            throw SqlError(8145, 16, name + " is not a parameter for procedure sp_executesql.");
        }
        std::string key = AsciiText::Upper(declaration->Name);
        supplied.insert(key);
        bound.Variables[key] = Convert(argument.Value, declaration->TypeName);
    }
    for (const ParameterDeclaration& declaration : declarations)
    {
        if (!supplied.count(AsciiText::Upper(declaration.Name)))
        {
            throw SqlError(8178, 16,
                           "The parameterized query '(" + declarationText.substr(0, 200) + ")" +
                               "' expects the parameter '" + declaration.Name + "', which was not supplied.");
        }
    }
    return bound;
}
