#pragma once

#include "engine/core/TextFileReader.h"
#include "engine/platform/FolderLock.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A record file cut into batches of whole records as it is read, a block at a time, so that memory holds a
// few blocks whatever the file's length. Only a file in the game's form is cut: an object whose first member
// is the "Items" list (in any spacing), each item an object. The cut follows strings, escapes and brackets
// but checks nothing else: each item is parsed strictly afterwards. The folder's shared lock is held while
// the file is open, as for any read of the tools.
class RecordStreamSplitter
{
public:
    // Where an item lies in its batch's text.
    struct Span
    {
        std::size_t Begin = 0;
        std::size_t Size = 0;
    };

    struct Batch
    {
        // The text read, with the items in it, and JSONParser::PADDING bytes of spaces after the last.
        std::string Text;
        std::vector<Span> Items;

        std::string_view Item(std::size_t inIndex) const
        {
            return std::string_view(Text).substr(Items[inIndex].Begin, Items[inIndex].Size);
        }
    };

    // The file is read this many bytes at a time; a batch holds the whole items of one such part.
    static constexpr std::size_t BLOCK = std::size_t{1} << 20;

    // Reads up to the end of the first record. Throws std::runtime_error when the file is missing, cannot
    // be read or is in use by the game.
    explicit RecordStreamSplitter(const std::string& inPath);

    // Nothing but spaces, as an interrupted write of the game leaves a file.
    bool IsBlank() const { return _blank; }
    // The first record's text when the file begins as a list of the game's form with one; empty otherwise
    // (no such list, an empty list, or a first record cut off).
    std::string_view FirstItem() const;

    // The next records, in order; false when none are left. The first batch begins with FirstItem().
    bool Next(Batch& outBatch);
    // Once Next has returned false: whether the list ended as a list does, with nothing after it.
    bool EndedSound() const { return _place == ePlace::End; }

private:
    enum class ePlace
    {
        BeforeItem,
        InItem,
        AfterItem,
        AfterList,
        End,
        Damaged,
    };
    enum class eStep
    {
        Item,
        NeedMore,
        Stop,
    };

    // Reads one more block; false at the end of the file.
    bool ReadMore();
    // Goes on from where the cut stands, up to the next whole item, the end, or the end of what was read.
    eStep Advance(Span& outItem);
    // Moves past the opening of the list; false when the text does not begin as one.
    bool ReadOpening();
    // The next character that is not a space, read as far as needed; none at the end of the file.
    std::optional<char> NextNonSpace();

    std::unique_ptr<FolderLock> _lock;
    std::optional<TextFileReader> _reader;
    // What was read and not yet handed out; _at is where the cut stands.
    std::string _buffer;
    std::size_t _at = 0;
    bool _atEndOfFile = false;
    bool _blank = false;
    ePlace _place = ePlace::Damaged;
    // The item being followed: where it begins, its depth of brackets, and whether the cut is in a string.
    std::size_t _itemBegin = 0;
    int _depth = 0;
    bool _inString = false;
    std::optional<Span> _first;
};
