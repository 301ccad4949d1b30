#include "RecordStreamSplitter.h"

#include "engine/core/JSONParser.h"

#include <array>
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
    outBatch.Text.clear();
    outBatch.Items.clear();
    const auto add = [&](const Span& inItem)
    {
        outBatch.Items.push_back({outBatch.Text.size(), inItem.Size});
        outBatch.Text.append(_buffer, inItem.Begin, inItem.Size);
    };
    if (_first)
    {
        add(*_first);
        _first.reset();
    }
    while (outBatch.Text.size() < BLOCK)
    {
        Span item;
        const eStep step = Advance(item);
        if (step == eStep::Item)
        {
            add(item);
            continue;
        }
        if (step == eStep::Stop)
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
    outBatch.Text.append(JSONParser::PADDING, ' ');
    return true;
}

bool RecordStreamSplitter::ReadMore()
{
    if (_atEndOfFile)
    {
        return false;
    }
    // What was handed out, or passed over, is not needed again.
    std::size_t kept = _place == ePlace::InItem ? _itemBegin : _at;
    if (_first)
    {
        kept = std::min(kept, _first->Begin);
        _first->Begin -= kept;
    }
    _buffer.erase(0, kept);
    _at -= kept;
    _itemBegin -= std::min(_itemBegin, kept);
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
            for (std::size_t i = _at; i < size; ++i)
            {
                const unsigned char meaning = BYTE_MEANINGS[static_cast<unsigned char>(text[i])];
                if (meaning == PLAIN)
                {
                    continue;
                }
                if (_inString)
                {
                    if (meaning == QUOTE)
                    {
                        _inString = false;
                    }
                    else if (meaning == BACKSLASH)
                    {
                        // The escaped character follows; it may be in the next block.
                        if (i + 1 == size)
                        {
                            _at = i;
                            return eStep::NeedMore;
                        }
                        ++i;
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
                    outItem = {_itemBegin, i + 1 - _itemBegin};
                    _at = i + 1;
                    _place = ePlace::AfterItem;
                    return eStep::Item;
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
