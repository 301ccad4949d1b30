#pragma once

#include "MatchingPacket.h"
#include "MemoryListPacket.h"
#include "engine/sql/SqlParameter.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// One record as a row of its research table: a value for every column, in column order. Each value is a
// parameter named after its column and the record's position in its file ("@GUID0", "@GUID1", ...), so that
// the rows of many records can share one statement. The first columns are those of every research
// database; the columns added later go only to a table that has them.
class ResearchRow
{
public:
    ResearchRow(const MemoryListPacket& inPacket, size_t inPosition);
    ResearchRow(const MatchingPacket& inPacket, size_t inPosition);
    // An empty row, for a task that adds its columns itself; inPosition is the record's in its file.
    explicit ResearchRow(size_t inPosition) : _position(inPosition) {}

    // The table of the memory list's test items, one row per item, which joins its answer on GUID, SessionId
    // and RecordedAt. A database may lack it: the items then stay in the record files.
    static constexpr const char* ITEM_TABLE = "WordMemoryItems";
    // The row of one test item, inPosition counting the items from 0.
    static ResearchRow ItemRow(const MemoryListPacket& inPacket, const MemoryListItem& inItem, size_t inPosition);

    // Rows of another table that belong to this record (its test items), sent with it where the database has
    // that table.
    struct LinkedRows
    {
        std::string_view Table;
        std::vector<ResearchRow> Rows;
    };
    const std::vector<LinkedRows>& Linked() const { return _linked; }
    // The same values, their parameters named for another position, so that rows of many records can share
    // one statement.
    ResearchRow At(size_t inPosition) const;

    const std::vector<std::string_view>& Columns() const { return _columns; }
    const std::vector<SqlParameter>& Values() const { return _values; }
    // Whether the column is one added to the tables later, which an older table lacks.
    bool IsAdded(size_t inColumn) const { return inColumn >= _firstColumnCount; }

    // Leaves out the added columns that the server's table lacks (names compared as SQL Server does,
    // ignoring case).
    void KeepColumnsOf(const std::vector<std::string>& inTableColumns);

    struct TooLongField
    {
        std::string_view Column;
        size_t Length = 0; // in UTF-16 units, as the column counts
        size_t MaxLength = 0;
    };
    // The first text longer than its column, the linked rows' included; none when every value fits.
    std::optional<TooLongField> FirstTooLongField() const;
    // The same as a message naming the file, the record's position (counted from 1) and the field; empty
    // when every value fits.
    std::string FindTooLongField(std::string_view inFileName) const;

    // The table of rows like this one as the research database stand-in takes it ("researchdb --table"):
    // "Table:Column=TYPE,...", text columns as long as ResearchColumns allows.
    std::string TableDeclaration(std::string_view inTable) const;

    // The next column, in table order. inColumn must outlive the row (a literal); inMake is one of
    // SqlParameter's typed makers.
    template <class Value>
    void Add(std::string_view inColumn, SqlParameter (*inMake)(std::string, Value),
             std::type_identity_t<Value> inValue)
    {
        _columns.push_back(inColumn);
        _values.push_back(inMake(NameOf(inColumn), std::move(inValue)));
    }

private:
    std::string NameOf(std::string_view inColumn) const;
    // Ends the columns that every research table has.
    void EndFirstColumns() { _firstColumnCount = _columns.size(); }
    void AddText(std::string_view inColumn, const std::string& inText);
    void AddStudy(const std::string& inStudyId, int inStudyVersion);
    template <class Value>
    void AddOptional(std::string_view inColumn, SqlParameter (*inMake)(std::string, Value), eSqlType inType,
                     const std::optional<Value>& inValue)
    {
        _columns.push_back(inColumn);
        _values.push_back(inValue ? inMake(NameOf(inColumn), *inValue) : SqlParameter::Null(NameOf(inColumn), inType));
    }

    size_t _position;
    // Every column is one of the first until a row says where they end.
    size_t _firstColumnCount = std::numeric_limits<size_t>::max();
    std::vector<std::string_view> _columns;
    std::vector<SqlParameter> _values;
    std::vector<LinkedRows> _linked;
};
