#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Builds an RFC 4180 table in UTF-8: fields separated by commas, rows ended by CRLF, a field quoted when it
// holds a comma, a quote, a line break or edge spaces, quotes doubled inside. A text that a spreadsheet would
// open as a formula (it begins with =, +, -, @, a tab or a carriage return) gets a leading apostrophe, and a
// control character other than a line break or tab is written escaped (\x00). Numbers use a point; a float is
// the shortest text that reads back to the same 32-bit value, also through a reader that parses doubles; a
// missing value (NaN, or Empty()) is an empty field. Booleans are 1 and 0, which R, pandas and SPSS all read
// as numbers.
class CsvWriter
{
public:
    explicit CsvWriter(std::initializer_list<std::string_view> inHeader);
    explicit CsvWriter(const std::vector<std::string_view>& inHeader);

    CsvWriter& Text(std::string_view inValue);
    CsvWriter& Int(int64_t inValue);
    CsvWriter& Float(float inValue);
    CsvWriter& Bool(bool inValue);
    CsvWriter& Empty();
    void EndRow();

    size_t RowCount() const { return _rows; }
    const std::string& Result() const { return _text; }
    // Hands over the text made so far and goes on empty, so that rows can go to a file as they come.
    std::string TakeText() { return std::exchange(_text, std::string()); }

    static std::string FloatText(float inValue);

private:
    void Separate();

    std::string _text;
    bool _rowStarted = false;
    size_t _rows = 0;
};
