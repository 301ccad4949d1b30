#pragma once

#include <string>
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

private:
    std::string _text;
};
