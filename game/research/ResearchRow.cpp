#include "ResearchRow.h"

#include "ResearchColumns.h"
#include "engine/core/Utf8.h"
#include "game/common/ArrayUtils.h"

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
}

std::optional<ResearchRow::TooLongField> ResearchRow::FirstTooLongField() const
{
    for (size_t i = 0; i < _values.size(); ++i)
    {
        const size_t maxLength = ResearchColumns::MaxLength(_columns[i]);
        if (maxLength == 0 || _values[i].GetType() != eSqlType::NVarChar || _values[i].IsNull())
        {
            continue;
        }
        const size_t length = Utf8::ToUtf16(_values[i].GetText()).size();
        if (length > maxLength)
        {
            return TooLongField{_columns[i], length, maxLength};
        }
    }
    return std::nullopt;
}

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

std::string ResearchRow::NameOf(std::string_view inColumn) const
{
    std::string name = "@";
    name.append(inColumn);
    name.append(std::to_string(_position));
    return name;
}
