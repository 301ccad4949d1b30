#include "CsvWriter.h"

#include "PrintableText.h"

#include <charconv>
#include <cmath>

CsvWriter::CsvWriter(std::initializer_list<std::string_view> inHeader)
    : CsvWriter(std::vector<std::string_view>(inHeader))
{
}

CsvWriter::CsvWriter(const std::vector<std::string_view>& inHeader)
{
    for (std::string_view name : inHeader)
    {
        Text(name);
    }
    EndRow();
    _rows = 0;
}

void CsvWriter::Separate()
{
    if (_rowStarted)
    {
        _text += ',';
    }
    _rowStarted = true;
}

namespace
{
// Whether the text goes into a cell as it is: nothing to escape, quote or mark as text. Most cells are such,
// and are copied without a second string.
bool IsPlainCell(std::string_view inValue)
{
    if (inValue.empty())
    {
        return true;
    }
    if (std::string_view("=+-@ ").find(inValue.front()) != std::string_view::npos || inValue.back() == ' ')
    {
        return false;
    }
    for (const char character : inValue)
    {
        const auto byte = static_cast<unsigned char>(character);
        // Control characters (0xC2 starts those of Latin-1), and what a field must be quoted for.
        if (byte < 0x20 || byte == 0x7F || byte == 0xC2 || byte == ',' || byte == '"')
        {
            return false;
        }
    }
    return true;
}

// The float's text, as FloatText describes it, into inText (32 bytes); returns its end.
char* WriteFloat(float inValue, char* inText)
{
    char* end = std::to_chars(inText, inText + 32, inValue).ptr;
    // R and pandas read a double and round it to float: should that double rounding land one step off, the
    // float's exact value as a double serves instead.
    double readBack = 0.0;
    std::from_chars(inText, end, readBack);
    if (static_cast<float>(readBack) != inValue)
    {
        end = std::to_chars(inText, inText + 32, static_cast<double>(inValue)).ptr;
    }
    return end;
}
} // namespace

CsvWriter& CsvWriter::Text(std::string_view inValue)
{
    Separate();
    if (IsPlainCell(inValue))
    {
        _text += inValue;
        return *this;
    }
    std::string cell = PrintableText::ForDocument(inValue);
    // A spreadsheet opens a cell that begins so as a formula; the apostrophe makes it text.
    if (!cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos)
    {
        cell.insert(0, 1, '\'');
    }
    const bool quoted = cell.find_first_of(",\"\r\n") != std::string::npos ||
                        (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
    if (!quoted)
    {
        _text += cell;
        return *this;
    }
    _text += '"';
    for (char character : cell)
    {
        _text += character;
        if (character == '"')
        {
            _text += '"';
        }
    }
    _text += '"';
    return *this;
}

CsvWriter& CsvWriter::Int(int64_t inValue)
{
    Separate();
    char text[24];
    _text.append(text, std::to_chars(text, text + sizeof text, inValue).ptr);
    return *this;
}

CsvWriter& CsvWriter::Float(float inValue)
{
    Separate();
    if (std::isfinite(inValue))
    {
        char text[32];
        _text.append(text, WriteFloat(inValue, text));
    }
    else
    {
        _text += FloatText(inValue);
    }
    return *this;
}

CsvWriter& CsvWriter::Bool(bool inValue)
{
    Separate();
    _text += inValue ? '1' : '0';
    return *this;
}

CsvWriter& CsvWriter::Empty()
{
    Separate();
    return *this;
}

void CsvWriter::EndRow()
{
    _text += "\r\n";
    _rowStarted = false;
    ++_rows;
}

std::string CsvWriter::FloatText(float inValue)
{
    if (std::isnan(inValue))
    {
        return "";
    }
    if (std::isinf(inValue))
    {
        return inValue > 0 ? "Inf" : "-Inf";
    }
    char text[32];
    return std::string(text, WriteFloat(inValue, text));
}
