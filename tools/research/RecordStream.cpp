#include "RecordStream.h"

RecordStream::RecordStream(const std::string& inPath) : _path(inPath)
{
    _splitter.emplace(inPath);
    // An empty file, as an interrupted write of the game leaves it, holds no records.
    if (_splitter->IsBlank())
    {
        _kind = RecordFile::KindOf(inPath, std::string());
        _splitter.reset();
        return;
    }
    // Records without a member of their kind are of no kind, whatever the name says: read whole, they are
    // damage. So is whatever is not a non-empty list in the game's form, which is rare and small, or damaged:
    // reading it whole says which.
    const std::string_view first = _splitter->FirstItem();
    if (!first.empty())
    {
        _kind = RecordFile::KindOfRecords(std::string(first));
    }
    if (first.empty() || !_kind)
    {
        _splitter.reset();
        _whole = RecordFile::Read(inPath);
        _kind = _whole->Kind;
        _damage = _whole->Damage;
    }
}

bool RecordStream::TellDamage(const std::string& inOtherwise)
{
    _damage = RecordFile::Read(_path).Damage;
    if (_damage.empty())
    {
        _damage = inOtherwise;
    }
    return _damage.empty();
}
