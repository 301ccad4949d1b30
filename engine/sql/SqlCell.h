#pragma once

#include <cstdint>
#include <string>
#include <variant>

// One value of a result row: NULL, text (UTF-8), an integer, a 32-bit REAL, a 64-bit FLOAT or a BIT. A REAL
// column keeps its own type so that its value is read back bit for bit, not widened and rounded again.
class SqlCell
{
public:
    using Value = std::variant<std::monostate, std::string, int64_t, float, double, bool>;

    SqlCell() = default;
    explicit SqlCell(Value inValue) : _value(std::move(inValue)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    const Value& Get() const { return _value; }

private:
    Value _value;
};
