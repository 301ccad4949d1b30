#pragma once

#include <cstdint>
#include <string>
#include <variant>

// One value travelling between the wire and SQLite. Text is UTF-8; a blob holds raw bytes.
struct SqlValue
{
    struct Blob
    {
        std::string Bytes;
    };
    std::variant<std::monostate, int64_t, double, std::string, Blob> Data;

    static SqlValue Null() { return {}; }
    static SqlValue Integer(int64_t inValue) { return {{inValue}}; }
    static SqlValue Real(double inValue) { return {{inValue}}; }
    static SqlValue Text(std::string inValue) { return {{std::move(inValue)}}; }
    static SqlValue Binary(std::string inBytes) { return {{Blob{std::move(inBytes)}}}; }

    bool IsNull() const { return std::holds_alternative<std::monostate>(Data); }
    // Text as stored; numbers in their decimal form, doubles to full precision; a blob's bytes as they are.
    std::string AsText() const;
};
