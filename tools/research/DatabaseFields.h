#pragma once

#include "engine/sql/SqlCell.h"
#include "game/profile/JSONUtils.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// A record's fields from the columns of its row in the research database, matched by name: the upload
// writes each plain field to the column of the same name, lists of words joined by ", " and lists of objects
// (the taps, the layout) as a JSON array.
class DatabaseFields
{
public:
    static constexpr std::string_view WORD_SEPARATOR = ", ";

    static std::string TextOf(const SqlCell& inCell);
    // NULL (an average without history) is NaN, as in the record files.
    static float FloatOf(const SqlCell& inCell);
    static int64_t IntOf(const SqlCell& inCell);
    static std::vector<std::string> WordsOf(const SqlCell& inCell);

    // Sets the field named inColumn from the cell; false when the record has no field of that name whose
    // type is a plain value, a list of words or a list of objects (the record type's own code reads those).
    // Throws JSONShapeError when a list of objects is not one.
    template <class Packet>
    static bool Fill(Packet& ioRecord, std::string_view inColumn, const SqlCell& inCell)
    {
        bool filled = false;
        Packet::VisitFields(ioRecord,
                            [&](std::string_view inName, auto& ioField)
                            {
                                if (!filled && inName == inColumn)
                                {
                                    filled = Set(ioField, inCell);
                                }
                            });
        return filled;
    }

private:
    template <class T> struct ObjectList : std::false_type
    {
    };
    template <JSONRecord T> struct ObjectList<std::optional<std::vector<T>>> : std::true_type
    {
        using Element = T;
    };

    template <class Field> static bool Set(Field& outField, const SqlCell& inCell)
    {
        if constexpr (std::is_same_v<Field, std::string>)
        {
            outField = TextOf(inCell);
        }
        else if constexpr (std::is_same_v<Field, bool>)
        {
            outField = IntOf(inCell) != 0;
        }
        else if constexpr (std::is_same_v<Field, float>)
        {
            outField = FloatOf(inCell);
        }
        else if constexpr (std::is_integral_v<Field>)
        {
            outField = static_cast<Field>(IntOf(inCell));
        }
        else if constexpr (std::is_same_v<Field, std::vector<std::string>>)
        {
            outField = WordsOf(inCell);
        }
        else if constexpr (std::is_same_v<Field, std::optional<std::string>>)
        {
            outField = inCell.IsNull() ? std::nullopt : std::optional<std::string>(TextOf(inCell));
        }
        else if constexpr (ObjectList<Field>::value)
        {
            // NULL or empty: a record written before the list was kept.
            const std::string text = TextOf(inCell);
            outField =
                text.empty()
                    ? std::nullopt
                    : JSONUtils::FromJSON<typename ObjectList<Field>::Element>("{\"Items\": " + text + "}");
        }
        else if constexpr (std::is_same_v<Field, std::optional<float>>)
        {
            outField = inCell.IsNull() ? std::nullopt : std::optional<float>(FloatOf(inCell));
        }
        else if constexpr (std::is_same_v<Field, std::optional<int>> ||
                           std::is_same_v<Field, std::optional<bool>>)
        {
            outField =
                inCell.IsNull() ? Field() : Field(static_cast<typename Field::value_type>(IntOf(inCell)));
        }
        else
        {
            return false;
        }
        return true;
    }
};
