/*
 * Builds a record's key by appending its values to one text, then shrinks a key to two 64-bit
 * hashes. Values must be added in the same order for keys to be comparable.
 */
#include "RecordKey.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>

namespace
{
// The second half of a digest: FNV-1a, unlike the standard library's hash that makes the first.
uint64_t Fnv1a(std::string_view inKey)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const char byte : inKey)
    {
        // Without the cast, a signed char above 0x7F would spread its sign into the upper bits.
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ull;
    }
    return hash;
}
} // namespace

RecordKey::Digest RecordKey::DigestOf(std::string_view inKey)
{
    return {std::hash<std::string_view>{}(inKey), Fnv1a(inKey)};
}

RecordKey& RecordKey::Add(const std::string& inText)
{
    // "ab" then "c" gives 2:ab1:c, while "a" then "bc" gives 1:a2:bc.
    _text += std::to_string(inText.size());
    _text += ':';
    _text += inText;
    return *this;
}

RecordKey& RecordKey::Add(const std::vector<std::string>& inTexts)
{
    _text += std::to_string(inTexts.size());
    _text += '[';
    for (const std::string& text : inTexts)
    {
        Add(text);
    }
    return *this;
}

RecordKey& RecordKey::Add(float inValue)
{
    // NaNs of differing bits share one pattern here, while 0.0 and -0.0 stay distinct.
    _text += std::to_string(std::isnan(inValue) ? 0x7fc00000u : std::bit_cast<uint32_t>(inValue));
    _text += ';';
    return *this;
}

RecordKey& RecordKey::Add(int inValue)
{
    _text += std::to_string(inValue);
    _text += ';';
    return *this;
}
