/*
 * Turns a memory list or matching record into parallel lists of column names and SQL parameters,
 * in table order. The constructors add the original columns, mark where those end, then add the
 * later ones, which KeepColumnsOf can drop again for an older table. Test items become rows of
 * their own, linked to the record's row. The remaining methods work on a built row: they rename
 * its parameters for a shared statement, look for texts wider than their column, or describe the
 * table from the value types.
 */
#include "ResearchRow.h"

#include "MatchingTurnPress.h"
#include "ResearchColumns.h"
#include "engine/core/Utf8.h"
#include "game/common/ArrayUtils.h"
#include "game/profile/JSONUtils.h"

#include <algorithm>
#include <cctype>

namespace
{
bool EqualsIgnoringCase(std::string_view inLeft, std::string_view inRight)
{
    return inLeft.size() == inRight.size() &&
           std::equal(inLeft.begin(), inLeft.end(), inRight.begin(),
                      [](char inA, char inB)
                      {
                          // The cast is needed because std::tolower is undefined for a negative
                          // char, which a byte above 127 is where char is signed.
                          return std::tolower(static_cast<unsigned char>(inA)) ==
                                 std::tolower(static_cast<unsigned char>(inB));
                      });
}

// The turns' presses as a JSON array, one object per turn; none for records made before presses were kept.
std::string TurnPressesText(const std::vector<MatchingTurn>& inTurns)
{
    std::vector<MatchingTurnPress> presses;
    for (const MatchingTurn& turn : inTurns)
    {
        presses.push_back({turn.FirstCard, turn.FirstPressTime, turn.SecondPressTime});
    }
    // One turn with a first card is enough to write the presses of all turns. If no turn has one,
    // the empty text returned here becomes NULL in AddText.
    const bool any = std::any_of(inTurns.begin(), inTurns.end(),
                                 [](const MatchingTurn& inTurn) { return !inTurn.FirstCard.empty(); });
    return any ? JSONUtils::ListToJSON(presses) : std::string();
}
} // namespace

ResearchRow::ResearchRow(const MemoryListPacket& inPacket, size_t inPosition) : _position(inPosition)
{
    Add("GUID", &SqlParameter::Text, inPacket.GUID);
    Add("ParticipantID", &SqlParameter::Text, inPacket.ParticipantID);
    Add("Language", &SqlParameter::Text, inPacket.Language);
    Add("WordPool", &SqlParameter::Text, ArrayUtils::ConvertToString(inPacket.WordPool));
    Add("WordsShown", &SqlParameter::Text, ArrayUtils::ConvertToString(inPacket.WordsShown));
    Add("SelectedWords", &SqlParameter::Text, ArrayUtils::ConvertToString(inPacket.SelectedWords));
    Add("FalseMemoryWords", &SqlParameter::Text, ArrayUtils::ConvertToString(inPacket.FalseMemoryWords));
    // NaN averages (no history yet) become NULL in SqlParameter::Float.
    Add("Accuracy", &SqlParameter::Float, inPacket.Accuracy);
    Add("ResponseTime", &SqlParameter::Float, inPacket.ResponseTime);
    Add("AverageAccuracy", &SqlParameter::Float, inPacket.AverageAccuracy);
    Add("AverageResponseTime", &SqlParameter::Float, inPacket.AverageResponseTime);
    Add("WordDisplayRate", &SqlParameter::Float, inPacket.WordDisplayRate);
    Add("Cheats", &SqlParameter::Bool, inPacket.Cheats);
    // Thirteen columns stand before this call, so IsAdded is false for indexes 0 to 12 and true
    // from RecordedAt, index 13, onwards. A column added above this line would be sent even to a
    // table that lacks it.
    EndFirstColumns();
    AddText("RecordedAt", inPacket.RecordedAt);
    AddText("SessionId", inPacket.SessionId);
    AddText("AppVersion", inPacket.AppVersion);
    AddOptional("Seed", &SqlParameter::Int, eSqlType::Int, inPacket.Seed);
    AddText("GameLanguage", inPacket.GameLanguage);
    AddText("PoolId", inPacket.PoolId);
    Add("FirstWordDelay", &SqlParameter::Float, inPacket.FirstWordDelay);
    Add("PercentageOfCorrectWords", &SqlParameter::Float, inPacket.PercentageOfCorrectWords);
    AddOptional("ShuffleWords", &SqlParameter::Bool, eSqlType::Bit, inPacket.ShuffleWords);
    AddOptional("WordCount", &SqlParameter::Int, eSqlType::Int, inPacket.WordCount);
    Add("ScoreDelay", &SqlParameter::Float, inPacket.ScoreDelay);
    // A record without picks passes empty text, which AddText stores as NULL.
    AddText("Picks", inPacket.Picks ? JSONUtils::ListToJSON(*inPacket.Picks) : std::string());
    Add("FrameSeconds", &SqlParameter::Float, inPacket.FrameSeconds);
    AddText("CriticalWord", inPacket.CriticalWord);
    // Without a critical word there is nothing to pick: NULL, not "not picked".
    AddOptional("CriticalWordPicked", &SqlParameter::Bool, eSqlType::Bit,
                inPacket.CriticalWord.empty() ? std::nullopt
                                              : std::optional<bool>(inPacket.CriticalWordPicked));
    AddStudy(inPacket.StudyId, inPacket.StudyVersion);
    AddText("TestMode", inPacket.TestMode);
    AddOptional("ListIndex", &SqlParameter::Int, eSqlType::Int, inPacket.ListIndex);
    AddOptional("ListCount", &SqlParameter::Int, eSqlType::Int, inPacket.ListCount);
    if (inPacket.Items && !inPacket.Items->empty())
    {
        // Item positions start at 0 again for each record, so the items of two records both have a
        // "@GUID0". They need At with distinct positions before they can share a statement.
        LinkedRows& items = _linked.emplace_back(LinkedRows{ITEM_TABLE, {}});
        for (size_t i = 0; i < inPacket.Items->size(); ++i)
        {
            items.Rows.push_back(ItemRow(inPacket, (*inPacket.Items)[i], i));
        }
    }
}

// The row never calls EndFirstColumns, so none of its columns counts as added and KeepColumnsOf
// removes nothing from it. The texts go in through Add rather than AddText, which would turn an
// empty one into NULL.
ResearchRow ResearchRow::ItemRow(const MemoryListPacket& inPacket, const MemoryListItem& inItem, size_t inPosition)
{
    ResearchRow row(inPosition);
    row.Add("GUID", &SqlParameter::Text, inPacket.GUID);
    row.Add("SessionId", &SqlParameter::Text, inPacket.SessionId);
    row.Add("RecordedAt", &SqlParameter::Text, inPacket.RecordedAt);
    // The stored number counts from 1 while the parameter name counts from 0: the first item is
    // "@Item0" with the value 1.
    row.Add("Item", &SqlParameter::Int, static_cast<int32_t>(inPosition + 1));
    row.Add("Word", &SqlParameter::Text, inItem.Word);
    row.Add("Kind", &SqlParameter::Text, inItem.Kind);
    row.Add("Seen", &SqlParameter::Bool, inItem.Seen);
    row.AddOptional("Confidence", &SqlParameter::Int, eSqlType::Int, inItem.Confidence);
    // Empty when not asked: the removal of an earlier copy compares texts with "=", which NULL never is.
    row.Add("RememberKnow", &SqlParameter::Text, inItem.RememberKnow.value_or(""));
    row.AddOptional("Time", &SqlParameter::Float, eSqlType::Real, inItem.Time);
    row.AddOptional("ConfidenceTime", &SqlParameter::Float, eSqlType::Real, inItem.ConfidenceTime);
    row.AddOptional("RememberKnowTime", &SqlParameter::Float, eSqlType::Real, inItem.RememberKnowTime);
    return row;
}

// Copies the row and then makes each parameter anew under its new name, so a row built at position
// 0 has "@GUID5" instead of "@GUID0" after At(5). Columns, the mark of the added ones and the
// linked rows are copied as they are; the linked rows keep their own parameter names.
ResearchRow ResearchRow::At(size_t inPosition) const
{
    ResearchRow row = *this;
    row._position = inPosition;
    for (size_t i = 0; i < _values.size(); ++i)
    {
        const SqlParameter& value = _values[i];
        // Asked of the copy, whose position is already the new one; this row's own NameOf would
        // give the old name again.
        std::string name = row.NameOf(_columns[i]);
        // Handled before the switch, since a NULL has no value to read and is remade from its type
        // alone.
        if (value.IsNull())
        {
            row._values[i] = SqlParameter::Null(std::move(name), value.GetType());
            continue;
        }
        // A new eSqlType needs a case here: without one, the copied parameter would silently keep
        // its old name.
        switch (value.GetType())
        {
        case eSqlType::NVarChar:
            row._values[i] = SqlParameter::Text(std::move(name), value.GetText());
            break;
        case eSqlType::Int:
            row._values[i] = SqlParameter::Int(std::move(name), value.GetInt());
            break;
        case eSqlType::Real:
            row._values[i] = SqlParameter::Float(std::move(name), value.GetFloat());
            break;
        case eSqlType::Bit:
            row._values[i] = SqlParameter::Bool(std::move(name), value.GetBool());
            break;
        }
    }
    return row;
}

ResearchRow::ResearchRow(const MatchingPacket& inPacket, size_t inPosition) : _position(inPosition)
{
    Add("GUID", &SqlParameter::Text, inPacket.GUID);
    Add("ParticipantID", &SqlParameter::Text, inPacket.ParticipantID);
    Add("Language", &SqlParameter::Text, inPacket.Language);
    Add("GridSize", &SqlParameter::Text, inPacket.GridSize);
    Add("TimeSpent", &SqlParameter::Float, inPacket.TimeSpent);
    Add("Accuracy", &SqlParameter::Float, inPacket.Accuracy);
    Add("NumOfTurns", &SqlParameter::Int, inPacket.NumOfTurns);
    Add("NumOfCardsToMatch", &SqlParameter::Int, inPacket.NumOfCardsToMatch);
    Add("Theme", &SqlParameter::Text, inPacket.Theme);
    Add("Turns", &SqlParameter::Text, inPacket.ConvertTurnsToString());
    // Ten columns stand before this call, so the added ones start at index 10 with RecordedAt.
    EndFirstColumns();
    AddText("RecordedAt", inPacket.RecordedAt);
    AddText("SessionId", inPacket.SessionId);
    AddText("AppVersion", inPacket.AppVersion);
    AddOptional("Seed", &SqlParameter::Int, eSqlType::Int, inPacket.Seed);
    AddText("Layout", inPacket.Layout ? JSONUtils::ListToJSON(*inPacket.Layout) : std::string());
    AddOptional("MemorizeSkipped", &SqlParameter::Bool, eSqlType::Bit, inPacket.MemorizeSkipped);
    Add("MemorizeSeconds", &SqlParameter::Float, inPacket.MemorizeSeconds);
    Add("FrameSeconds", &SqlParameter::Float, inPacket.FrameSeconds);
    AddText("TurnPresses", TurnPressesText(inPacket.Turns));
    AddStudy(inPacket.StudyId, inPacket.StudyVersion);
}

void ResearchRow::AddStudy(const std::string& inStudyId, int inStudyVersion)
{
    // A record written before studies were named holds neither.
    AddText("StudyId", inStudyId);
    // Without a study the version is NULL whatever number the record holds, so that a default is
    // not taken for a real version.
    AddOptional("StudyVersion", &SqlParameter::Int, eSqlType::Int,
                inStudyId.empty() ? std::nullopt : std::optional<int>(inStudyVersion));
}

void ResearchRow::AddText(std::string_view inColumn, const std::string& inText)
{
    // An added field that a record does not hold (made by an earlier build) is NULL, not empty text.
    _columns.push_back(inColumn);
    _values.push_back(inText.empty() ? SqlParameter::Null(NameOf(inColumn), eSqlType::NVarChar)
                                     : SqlParameter::Text(NameOf(inColumn), inText));
}

// Changes the row in place and looks at the added columns alone; the first ones stay even if
// inTableColumns lacks them. An empty list therefore removes all added columns. Linked rows are
// not touched.
void ResearchRow::KeepColumnsOf(const std::vector<std::string>& inTableColumns)
{
    const auto inTable = [&](std::string_view inColumn)
    {
        return std::any_of(inTableColumns.begin(), inTableColumns.end(),
                           [&](const std::string& inName) { return EqualsIgnoringCase(inName, inColumn); });
    };
    // Runs from the last column down, so an erase shifts only columns already checked. The test
    // compares i before lowering it, and IsAdded then sees the lowered index: with 15 columns of
    // which 13 are first ones, the body runs for 14 and 13 and the loop ends at 12.
    for (size_t i = _columns.size(); i-- > 0 && IsAdded(i);)
    {
        if (!inTable(_columns[i]))
        {
            // Both lists lose the same index, as a column and its value are matched by position
            // alone.
            _columns.erase(_columns.begin() + static_cast<std::ptrdiff_t>(i));
            _values.erase(_values.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// Linked rows are searched before the row's own values, so an overlong item word kind is reported
// ahead of an overlong field of the record itself.
std::optional<ResearchRow::TooLongField> ResearchRow::FirstTooLongField() const
{
    for (const LinkedRows& linked : _linked)
    {
        for (const ResearchRow& row : linked.Rows)
        {
            if (const std::optional<TooLongField> field = row.FirstTooLongField())
            {
                return field;
            }
        }
    }
    for (size_t i = 0; i < _values.size(); ++i)
    {
        const size_t maxLength = ResearchColumns::MaxLength(_columns[i]);
        // Numbers, NULLs and columns without a width cannot be too long; MaxLength gives 0 for the
        // last.
        if (maxLength == 0 || _values[i].GetType() != eSqlType::NVarChar || _values[i].IsNull())
        {
            continue;
        }
        // The text's own size counts UTF-8 bytes, which would refuse texts that fit: 20 letters
        // "ä" are 40 bytes but 20 UTF-16 units, within the 32 of Language.
        const size_t length = Utf8::ToUtf16(_values[i].GetText()).size();
        if (length > maxLength)
        {
            return TooLongField{_columns[i], length, maxLength};
        }
    }
    return std::nullopt;
}

// The position named is this record's, even when the field was found in one of its linked rows.
// For the row at position 2 with a Language of 40 units, the message starts with "record 3 of" and
// gives 40 as the length and 32 as the most the column holds.
std::string ResearchRow::FindTooLongField(std::string_view inFileName) const
{
    const std::optional<TooLongField> field = FirstTooLongField();
    if (!field)
    {
        return "";
    }
    // The file's name without the leading "/" of Constants' names.
    const std::string_view file = inFileName.starts_with('/') ? inFileName.substr(1) : inFileName;
    return "record " + std::to_string(_position + 1) + " of " + std::string(file) + ": " +
           std::string(field->Column) + " is " + std::to_string(field->Length) +
           " characters (UTF-16 units) long, but its database column holds at most " +
           std::to_string(field->MaxLength);
}

// Uses the types and never the values, and a NULL keeps its type, so the row of a default-made
// packet is enough to describe the table. For a table T it starts
// "T:GUID=NVARCHAR(64),ParticipantID=NVARCHAR(256)", while WordPool, which has no width, becomes
// NVARCHAR(MAX). Linked rows are left out.
std::string ResearchRow::TableDeclaration(std::string_view inTable) const
{
    std::string declaration(inTable);
    for (size_t i = 0; i < _values.size(); ++i)
    {
        declaration += (i == 0 ? ":" : ",") + std::string(_columns[i]) + "=";
        switch (_values[i].GetType())
        {
        case eSqlType::NVarChar:
        {
            const size_t maxLength = ResearchColumns::MaxLength(_columns[i]);
            declaration += maxLength == 0 ? "NVARCHAR(MAX)" : "NVARCHAR(" + std::to_string(maxLength) + ")";
            break;
        }
        case eSqlType::Int:
            declaration += "INT";
            break;
        case eSqlType::Real:
            declaration += "REAL";
            break;
        case eSqlType::Bit:
            declaration += "BIT";
            break;
        }
    }
    return declaration;
}

// Names must be unique within a statement, which column plus position gives for rows of one table:
// GUID at position 3 is "@GUID3". Column names ending in a digit could break this, as "X1" at 2
// and "X" at 12 would both be "@X12".
std::string ResearchRow::NameOf(std::string_view inColumn) const
{
    std::string name = "@";
    name.append(inColumn);
    name.append(std::to_string(_position));
    return name;
}
