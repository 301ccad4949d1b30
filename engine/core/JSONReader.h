#pragma once

#include "JSONReadError.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Reads JSON from files that may be damaged or hostile. Every reader of the game's files parses through here.
// The parsed values are walked, copied and printed recursively, one stack frame per level, so nesting beyond
// MAX_DEPTH is refused before parsing: a file of a few hundred kilobytes of brackets would otherwise overflow
// the stack. Messages quote at most EXCERPT_LENGTH characters of the text or of a value.
class JSONReader
{
public:
    // Our files need four levels (list, record, turns, turn); the rest is headroom.
    static constexpr int MAX_DEPTH = 64;
    static constexpr std::size_t EXCERPT_LENGTH = 60;

    // Throws JSONReadError, with a short message, for text that is not JSON or nests deeper than MAX_DEPTH.
    static nlohmann::json Parse(std::string_view inText);

    // The start of the value's JSON text, cut to EXCERPT_LENGTH characters and marked with "..." when longer,
    // without printing the whole value.
    static std::string Excerpt(const nlohmann::json& inValue);

    // The text cut to EXCERPT_LENGTH characters, without splitting a character, and marked with "..." when
    // cut.
    static std::string Shortened(std::string inText);

    // The value when it is an integer within the 32-bit range; none for a fraction, a larger number or
    // another type, so that nothing is silently rounded or wrapped.
    static std::optional<int> ToInt32(const nlohmann::json& inValue);
};
