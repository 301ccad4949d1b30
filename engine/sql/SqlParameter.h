#pragma once

#include <cstdint>
#include <string>
#include <variant>

enum class eSqlType
{
    NVarChar,
    Int,
    Real,
    Bit,
};

// A named statement parameter ("@GUID") with a typed value. Text always travels as NVARCHAR so that every
// character survives; a float that is not finite becomes NULL, since SQL Server refuses NaN and infinities.
class SqlParameter
{
public:
    static SqlParameter Text(std::string inName, std::string inUtf8);
    static SqlParameter Int(std::string inName, int32_t inValue);
    static SqlParameter Float(std::string inName, float inValue);
    static SqlParameter Bool(std::string inName, bool inValue);
    static SqlParameter Null(std::string inName, eSqlType inType);

    const std::string& GetName() const { return _name; }
    eSqlType GetType() const { return _type; }
    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    const std::string& GetText() const { return std::get<std::string>(_value); }
    int32_t GetInt() const { return std::get<int32_t>(_value); }
    float GetFloat() const { return std::get<float>(_value); }
    bool GetBool() const { return std::get<bool>(_value); }

private:
    SqlParameter(std::string inName, eSqlType inType) : _name(std::move(inName)), _type(inType) {}

    std::string _name;
    eSqlType _type;
    std::variant<std::monostate, std::string, int32_t, float, bool> _value;
};
