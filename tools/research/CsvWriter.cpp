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

CsvWriter& CsvWriter::Text(std::string_view inValue)
{
    Separate();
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
    _text += std::to_string(inValue);
    return *this;
}

CsvWriter& CsvWriter::Float(float inValue)
{
    Separate();
    _text += FloatText(inValue);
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
    char* end = std::to_chars(text, text + sizeof text, inValue).ptr;
    // R and pandas read a double and round it to float: should that double rounding land one step off, the
    // float's exact value as a double serves instead.
    double readBack = 0.0;
    std::from_chars(text, end, readBack);
    if (static_cast<float>(readBack) != inValue)
    {
        end = std::to_chars(text, text + sizeof text, static_cast<double>(inValue)).ptr;
    }
    return std::string(text, end);
}
