/*
 * Maps the arguments of sp_executesql to a statement and its typed variables. Bind reads the first
 * two arguments as statement and declarations, matches the others to the declarations by name or
 * position, and passes their values through Convert. Convert dispatches on the declared type to
 * ToInteger, ToReal or a text or binary form. Variables are keyed by upper-case name, and a bad
 * value, an unknown argument or a missing one ends the call with a SqlError.
 */
#include "ExecuteSqlArguments.h"

#include "AsciiText.h"
#include "ParameterDeclarations.h"
#include "SqlError.h"
#include "TextCodec.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>

namespace
{
// The comparison is exact, so type names must arrive in upper case.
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
    // For blank text both searches find nothing, and the result is empty instead of a substr from
    // an invalid start, which would throw.
    return first == std::string::npos ? std::string() : inText.substr(first, last - first + 1);
}

// A value that does not fit its parameter's declared type, as SQL Server reports it for procedure arguments.
SqlError DoesNotFit(const SqlValue& inValue, const std::string& inType)
{
    bool text = std::holds_alternative<std::string>(inValue.Data);
    if (text && inType != "REAL")
    {
        return SqlError(248, 16,
                        "The conversion of the nvarchar value '" + Trimmed(inValue.AsText()).substr(0, 100) +
                            "' overflowed an " + AsciiText::Lower(inType) + " column.");
    }
    const char* from = text ? "nvarchar" : std::holds_alternative<int64_t>(inValue.Data) ? "bigint" : "float";
    return SqlError(8114, 16,
                    std::string("Error converting data type ") + from + " to " + AsciiText::Lower(inType) +
                        ".");
}

bool FitsType(int64_t inValue, const std::string& inType)
{
    if (inType == "TINYINT")
    {
        return inValue >= 0 && inValue <= UINT8_MAX;
    }
    if (inType == "SMALLINT")
    {
        return inValue >= INT16_MIN && inValue <= INT16_MAX;
    }
    if (inType == "INT")
    {
        return inValue >= INT32_MIN && inValue <= INT32_MAX;
    }
    // BIGINT holds any int64_t, and BIT is reduced to 0 or 1 by Convert, so neither has a range
    // here.
    return true;
}

SqlValue ToInteger(const SqlValue& inValue, const std::string& inType)
{
    int64_t integer = 0;
    if (auto real = std::get_if<double>(&inValue.Data))
    {
        // 2^63 is the first double beyond a BIGINT.
        double whole = std::trunc(*real);
        // The range test is negated so that NaN, for which both comparisons are false, is refused
        // too. The cast below would be undefined outside the range. Fractions are cut toward zero:
        // 2.9 becomes 2 and -2.9 becomes -2.
        if (!(whole >= -9223372036854775808.0 && whole < 9223372036854775808.0))
        {
            throw DoesNotFit(inValue, inType);
        }
        integer = static_cast<int64_t>(whole);
    }
    else if (auto exact = std::get_if<int64_t>(&inValue.Data))
    {
        integer = *exact;
    }
    else
    {
        std::string text = Trimmed(inValue.AsText());
        if (inType == "BIT" &&
            (AsciiText::EqualsIgnoreCase(text, "true") || AsciiText::EqualsIgnoreCase(text, "false")))
        {
            return SqlValue::Integer(AsciiText::EqualsIgnoreCase(text, "true") ? 1 : 0);
        }
        char* end = nullptr;
        // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
        // look like an overflow.
        errno = 0;
        long long parsed = std::strtoll(text.c_str(), &end, 10);
        // Empty text needs its own test because strtoll would return 0 with end at the terminator.
        // Text such as '12abc' or '1.5' stops early and is a conversion error, whereas too many
        // digits are read to the end and reach the range check below.
        if (text.empty() || *end != '\0')
        {
            throw ConversionError(text, inType);
        }
        if (errno == ERANGE)
        {
            throw DoesNotFit(inValue, inType);
        }
        integer = parsed;
    }
    if (!FitsType(integer, inType))
    {
        throw DoesNotFit(inValue, inType);
    }
    return SqlValue::Integer(integer);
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
        // strtod also accepts "inf" and "nan" and returns infinity for '1e999'; the finite check
        // turns these into conversion errors.
        if (text.empty() || *end != '\0' || !std::isfinite(value))
        {
            throw ConversionError(text, inType);
        }
    }
    if (inType != "REAL")
    {
        return SqlValue::Real(value);
    }
    // REAL holds a 32-bit float.
    if (std::fabs(value) > std::numeric_limits<float>::max())
    {
        throw DoesNotFit(inValue, inType);
    }
    // The trip through float drops the digits a REAL cannot hold, so 0.1 comes back as about
    // 0.100000001. The check above must come first, as casting a value beyond float's range is
    // undefined.
    return SqlValue::Real(static_cast<double>(static_cast<float>(value)));
}
} // namespace

SqlValue ExecuteSqlArguments::Convert(const SqlValue& inValue, const std::string& inTypeName)
{
    if (inValue.IsNull())
    {
        // NULL fits any declared type and is returned before a conversion could read it as text or
        // a number.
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
        // Any nonzero number counts as 1, so 5 and '5' both give 1, as does the text 'true'.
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
    // A type outside these lists is passed on as it came, without an error.
    return inValue;
}

ExecuteSqlArguments ExecuteSqlArguments::Bind(const std::vector<RpcParameter>& inArguments)
{
    // Runs before anything is interpreted, so the error stored with an undecodable argument is
    // reported ahead of complaints about names or counts.
    for (const RpcParameter& argument : inArguments)
    {
        if (argument.Invalid)
        {
            throw *argument.Invalid;
        }
    }
    // Finds the argument by position; inName serves the messages and is not compared with the
    // argument's own name. NULL counts as not supplied, so an optional argument then yields empty
    // text.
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
        // The map points into declarations, which must not change while the map is in use. If a
        // name is declared twice, emplace keeps the first.
        declarationsByName.emplace(AsciiText::Upper(declaration.Name), &declaration);
    }
    std::set<std::string> supplied;
    for (size_t i = 2; i < inArguments.size(); ++i)
    {
        const RpcParameter& argument = inArguments[i];
        const ParameterDeclaration* declaration = nullptr;
        if (argument.Name.empty())
        {
            // The first two arguments are the statement and the declarations, so argument 2
            // belongs to declaration 0. With one declaration, an unnamed argument 3 finds nothing
            // and is reported as "parameter 4".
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
        // A parameter given twice keeps its last value.
        bound.Variables[key] = Convert(argument.Value, declaration->TypeName);
    }
    // Walks the declarations, not the arguments, to find gaps: with "@a INT, @b INT" and just @a
    // supplied, the error names @b. An argument passed as NULL counts as supplied.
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
