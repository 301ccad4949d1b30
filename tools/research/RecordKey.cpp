#include "RecordKey.h"

#include <bit>
#include <cmath>
#include <cstdint>

RecordKey& RecordKey::Add(const std::string& inText)
{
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
