#pragma once

#include "JSONParser.h"
#include "JSONReadError.h"

#include <memory>
#include <optional>
#include <simdjson.h>
#include <string>
#include <string_view>

// A JSON text parsed strictly and fast (simdjson), for the game's record files, progress and profile, which
// grow to megabytes. The rules are JSONReader's: nesting beyond JSONReader::MAX_DEPTH is refused, a number
// beyond a double is unreadable, and every message quotes at most JSONReader::EXCERPT_LENGTH characters.
// The values stay valid while the document lives.
class JSONDocument
{
public:
    using Value = simdjson::dom::element;

    // Throws JSONReadError with the place and the reason, as JSONReader::Parse words them.
    static JSONDocument Parse(std::string_view inText);

    Value Root() const { return _root; }

    // The names JSON gives the kinds of value: "object", "array", "string", "number", "boolean", "null".
    static const char* TypeName(Value inValue);
    static bool IsInteger(Value inValue);
    static bool IsNumber(Value inValue);
    // The value when it is an integer within the 32-bit range; none otherwise.
    static std::optional<int> ToInt32(Value inValue);
    // The start of the value's text, cut as JSONReader::Excerpt cuts it.
    static std::string Excerpt(Value inValue);

private:
    // Owned apart, so that the values keep their place when the document moves.
    std::unique_ptr<JSONParser> _parser;
    Value _root;
};
