#pragma once

#include <cstddef>
#include <simdjson.h>
#include <string_view>

// Parses one JSON text after another with the same buffers, for a long run of small texts such as the
// records of a list: a fresh JSONDocument for each would allocate and free its buffers every time. The rules
// are JSONDocument's (which parses with one), with a nesting limit of the caller's choosing. The values of a
// parse stay valid until the next parse.
class JSONParser
{
public:
    // The readable bytes a padded text needs after its end.
    static constexpr std::size_t PADDING = simdjson::SIMDJSON_PADDING;

    explicit JSONParser(int inMaxDepth);

    // inPadded tells that PADDING readable bytes follow the text, which spares a copy. Throws JSONReadError.
    simdjson::dom::element Parse(std::string_view inText, bool inPadded);

private:
    simdjson::dom::parser _parser;
    int _maxDepth;
};
