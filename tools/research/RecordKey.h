#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The values of a record in one text that tells it apart from every other record: each value
// length-prefixed or ended, so that no text can run into the next value.
class RecordKey
{
public:
    RecordKey& Add(const std::string& inText);
    RecordKey& Add(const std::vector<std::string>& inTexts);
    // Every NaN is the same missing value.
    RecordKey& Add(float inValue);
    RecordKey& Add(int inValue);

    const std::string& Text() const { return _text; }

    // 128 bits of a key, which tell records apart: two different records share a digest with a chance far
    // below one in 10^25 for a million records.
    struct Digest
    {
        uint64_t First = 0;
        uint64_t Second = 0;
        bool operator==(const Digest&) const = default;
    };
    static Digest DigestOf(std::string_view inKey);

private:
    std::string _text;
};
