#include "RecordStreamSplitter.h"

#include "engine/core/JSONParser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace
{
constexpr std::string_view ITEMS_NAME = "\"Items\"";

bool IsSpace(char inChar)
{
    return inChar == ' ' || inChar == '\n' || inChar == '\r' || inChar == '\t';
}

// What a byte means to the cut; most bytes mean nothing, and a table tells that fastest.
enum eByte : unsigned char
{
    PLAIN,
    QUOTE,
    BACKSLASH,
    OPENING,
    CLOSING,
};

constexpr std::array<unsigned char, 256> BYTE_MEANINGS = []
{
    std::array<unsigned char, 256> meanings{};
    meanings['"'] = QUOTE;
    meanings['\\'] = BACKSLASH;
    meanings['{'] = OPENING;
    meanings['['] = OPENING;
    meanings['}'] = CLOSING;
    meanings[']'] = CLOSING;
    return meanings;
}();

// One mark (the high bit) for each of up to eight bytes that means something to the cut. Spaces and text make
// up most of a file: with eight bytes tested at once, only the marked ones are looked at one by one.
std::uint64_t MarksOf(const char* inBytes, std::size_t inCount)
{
    constexpr std::uint64_t ONES = 0x0101010101010101ull;
    constexpr std::uint64_t LOWS = 0x7F7F7F7F7F7F7F7Full;
    if (std::endian::native == std::endian::little && inCount == 8)
    {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, inBytes, sizeof bytes);
        // The high bit of each byte that is zero.
        const auto zeros = [](std::uint64_t inValue)
        { return ~(((inValue & LOWS) + LOWS) | inValue | LOWS); };
        // A bracket with 0x20 added is "{" or "}", whichever kind it is.
        const std::uint64_t lowered = bytes | (ONES * 0x20);
        return zeros(bytes ^ (ONES * '"')) | zeros(bytes ^ (ONES * '\\')) | zeros(lowered ^ (ONES * '{')) |
               zeros(lowered ^ (ONES * '}'));
    }
    std::uint64_t marks = 0;
    for (std::size_t i = 0; i < inCount; ++i)
    {
        marks |= BYTE_MEANINGS[static_cast<unsigned char>(inBytes[i])] != PLAIN ? 0x80ull << (8 * i) : 0;
    }
    return marks;
}
} // namespace

RecordStreamSplitter::RecordStreamSplitter(const std::string& inPath)
    : _lock(FolderLock::TakeSharedFor(inPath)), _reader(TextFileReader::Open(inPath))
{
    if (!_reader)
    {
        throw std::runtime_error(inPath + " does not exist");
    }
    if (!ReadOpening())
    {
        _place = ePlace::Damaged;
        return;
    }
    _place = ePlace::BeforeItem;
    Span first;
    for (;;)
    {
        const eStep step = Advance(first);
        if (step == eStep::Item)
        {
            _first = first;
            return;
        }
        if (step == eStep::Stop || !ReadMore())
        {
            _place = ePlace::Damaged;
            return;
        }
    }
}

std::string_view RecordStreamSplitter::FirstItem() const
{
    return _first ? std::string_view(_buffer).substr(_first->Begin, _first->Size) : std::string_view();
}

bool RecordStreamSplitter::Next(Batch& outBatch)
{
    outBatch.Items.clear();
    if (_first)
    {
        outBatch.Items.push_back(*_first);
        _first.reset();
    }
    // The whole items of what was read; more is read only when none is whole.
    for (;;)
    {
        Span item;
        const eStep step = Advance(item);
        if (step == eStep::Item)
        {
            outBatch.Items.push_back(item);
            continue;
        }
        if (step == eStep::Stop || !outBatch.Items.empty())
        {
            break;
        }
        if (!ReadMore())
        {
            // Only the spaces after the list's end may run to the end of the file.
            _place = _place == ePlace::AfterList && _depth < 0 ? ePlace::End : ePlace::Damaged;
            break;
        }
    }
    if (outBatch.Items.empty())
    {
        return false;
    }
    // The batch takes the text as it was read, and the part of an item after its last stays to be read on.
    const std::size_t handed = _place == ePlace::InItem ? _itemBegin : _at;
    outBatch.Text = std::move(_buffer);
    _buffer.assign(outBatch.Text, handed);
    _at -= handed;
    _itemBegin -= std::min(_itemBegin, handed);
    outBatch.Text.resize(handed);
    outBatch.Text.append(JSONParser::PADDING, ' ');
    return true;
}

bool RecordStreamSplitter::ReadMore()
{
    if (_atEndOfFile)
    {
        return false;
    }
    // What was passed over is not needed again.
    const std::size_t passed = _place == ePlace::InItem ? _itemBegin : _at;
    _buffer.erase(0, passed);
    _at -= passed;
    _itemBegin -= std::min(_itemBegin, passed);
    // Room for the padding too, which the text gets when a batch takes it.
    _buffer.reserve(_buffer.size() + BLOCK + JSONParser::PADDING);
    _atEndOfFile = _reader->ReadInto(_buffer, BLOCK) == 0;
    return !_atEndOfFile;
}

std::optional<char> RecordStreamSplitter::NextNonSpace()
{
    for (;;)
    {
        while (_at < _buffer.size() && IsSpace(_buffer[_at]))
        {
            ++_at;
        }
        if (_at < _buffer.size())
        {
            return _buffer[_at];
        }
        if (!ReadMore())
        {
            return std::nullopt;
        }
    }
}

bool RecordStreamSplitter::ReadOpening()
{
    const std::optional<char> start = NextNonSpace();
    if (!start)
    {
        _blank = true;
        return false;
    }
    if (*start != '{')
    {
        return false;
    }
    ++_at;
    if (NextNonSpace() != '"')
    {
        return false;
    }
    while (_buffer.size() - _at < ITEMS_NAME.size() && ReadMore())
    {
    }
    if (std::string_view(_buffer).substr(_at, ITEMS_NAME.size()) != ITEMS_NAME)
    {
        return false;
    }
    _at += ITEMS_NAME.size();
    if (NextNonSpace() != ':')
    {
        return false;
    }
    ++_at;
    if (NextNonSpace() != '[')
    {
        return false;
    }
    ++_at;
    // An empty list is read whole; it is short.
    const std::optional<char> first = NextNonSpace();
    return first && *first != ']';
}

RecordStreamSplitter::eStep RecordStreamSplitter::Advance(Span& outItem)
{
    for (;;)
    {
        switch (_place)
        {
        case ePlace::BeforeItem:
        case ePlace::AfterItem:
        case ePlace::AfterList:
        {
            while (_at < _buffer.size() && IsSpace(_buffer[_at]))
            {
                ++_at;
            }
            if (_at == _buffer.size())
            {
                return eStep::NeedMore;
            }
            const char next = _buffer[_at];
            if (_place == ePlace::BeforeItem && next == '{')
            {
                _itemBegin = _at;
                _depth = 0;
                _inString = false;
                _place = ePlace::InItem;
            }
            else if (_place == ePlace::AfterItem && (next == ',' || next == ']'))
            {
                ++_at;
                _place = next == ',' ? ePlace::BeforeItem : ePlace::AfterList;
                _depth = 0;
            }
            // After the list: the root's closing brace once, marked by a depth below zero, then only spaces.
            else if (_place == ePlace::AfterList && next == '}' && _depth == 0)
            {
                ++_at;
                _depth = -1;
            }
            else
            {
                _place = ePlace::Damaged;
                return eStep::Stop;
            }
            break;
        }
        case ePlace::InItem:
        {
            const char* text = _buffer.data();
            const std::size_t size = _buffer.size();
            // Whether a backslash at the end of the last eight bytes escaped the first of these.
            bool escapedFirst = false;
            for (std::size_t start = _at; start < size; start += 8)
            {
                const std::size_t count = std::min<std::size_t>(8, size - start);
                std::uint64_t marks =
                    MarksOf(text + start, count) & (escapedFirst ? ~std::uint64_t{0x80} : ~0ull);
                escapedFirst = false;
                while (marks != 0)
                {
                    const std::size_t offset = static_cast<std::size_t>(std::countr_zero(marks)) / 8;
                    const std::size_t at = start + offset;
                    marks &= marks - 1;
                    const unsigned char meaning = BYTE_MEANINGS[static_cast<unsigned char>(text[at])];
                    if (_inString)
                    {
                        if (meaning == QUOTE)
                        {
                            _inString = false;
                        }
                        else if (meaning == BACKSLASH)
                        {
                            // The escaped character follows; it may be in the next block.
                            if (at + 1 == size)
                            {
                                _at = at;
                                return eStep::NeedMore;
                            }
                            if (offset + 1 < count)
                            {
                                marks &= ~(0x80ull << (8 * (offset + 1)));
                            }
                            else
                            {
                                escapedFirst = true;
                            }
                        }
                    }
                    else if (meaning == QUOTE)
                    {
                        _inString = true;
                    }
                    else if (meaning == OPENING)
                    {
                        ++_depth;
                    }
                    else if (meaning == CLOSING && --_depth == 0)
                    {
                        outItem = {_itemBegin, at + 1 - _itemBegin};
                        _at = at + 1;
                        _place = ePlace::AfterItem;
                        return eStep::Item;
                    }
                }
            }
            _at = size;
            return eStep::NeedMore;
        }
        case ePlace::End:
        case ePlace::Damaged:
            return eStep::Stop;
        }
    }
}
