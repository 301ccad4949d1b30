#pragma once

#include "JSONShapeError.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// A record type lists its fields, in declaration order, through a static VisitFields(record, visit) that
// calls visit("Name", record.Name) once per field. Writing and reading both walk that one list, so the member
// order of the files is the declaration order.
template <class T>
concept JSONRecord = requires(T& inRecord)
{
    T::VisitFields(inRecord, [](const char*, auto&) {});
};

// Records to JSON text and back. Members appear in declaration order, enumerations as integers, a float in
// the shortest text that reads back to the same 32-bit value (NaN as null). Reading fills missing members
// with the field's default and ignores members the record does not declare; anything else that does not fit
// the record throws JSONShapeError.
class JSONUtils
{
public:
    // Gives a list of records an object as its root: { "Items": [ ... ] }.
    template <class T> struct Wrapper
    {
        std::vector<T> Items;

        template <class Self, class Visit> static void VisitFields(Self& inSelf, Visit&& inVisit)
        {
            inVisit("Items", inSelf.Items);
        }
    };

    // The Items of a wrapper; none for empty text.
    template <JSONRecord T> static std::optional<std::vector<T>> FromJSON(const std::string& inJSON)
    {
        if (inJSON.empty())
        {
            return std::nullopt;
        }
        return RecordFromJSON<Wrapper<T>>(inJSON).Items;
    }

    template <JSONRecord T> static std::string ToJSON(const T& inItem, bool inPrettyPrint)
    {
        return RecordToJSON(Wrapper<T>{{inItem}}, inPrettyPrint);
    }

    template <JSONRecord T> static std::string ToJSON(const std::vector<T>& inArray, bool inPrettyPrint)
    {
        return RecordToJSON(Wrapper<T>{inArray}, inPrettyPrint);
    }

    // One record as the whole text.
    template <JSONRecord T> static std::string RecordToJSON(const T& inRecord, bool inPrettyPrint)
    {
        return Dump(ToValue(inRecord), inPrettyPrint);
    }

    template <JSONRecord T> static T RecordFromJSON(const std::string& inJSON)
    {
        T record{};
        FromValue(Parse(inJSON), record, "");
        return record;
    }

private:
    using Writer = nlohmann::ordered_json;
    using Reader = nlohmann::json;

    template <class T> static Writer ToValue(const T& inValue)
    {
        if constexpr (JSONRecord<T>)
        {
            Writer object = Writer::object();
            T::VisitFields(inValue, [&](const char* inName, const auto& inField)
                           { object[inName] = ToValue(inField); });
            return object;
        }
        else if constexpr (std::is_same_v<T, float>)
        {
            return FloatToValue(inValue);
        }
        else if constexpr (std::is_enum_v<T>)
        {
            return static_cast<int>(inValue);
        }
        else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> ||
                           std::is_same_v<T, std::string>)
        {
            return inValue;
        }
        else
        {
            Writer array = Writer::array();
            for (const auto& element : inValue)
            {
                array.push_back(ToValue(static_cast<typename T::value_type>(element)));
            }
            return array;
        }
    }

    template <class T> static void FromValue(const Reader& inValue, T& outField, const std::string& inPath)
    {
        if constexpr (JSONRecord<T>)
        {
            Expect(inValue.is_object(), inValue, "an object", inPath);
            T::VisitFields(outField,
                           [&](const char* inName, auto& inField)
                           {
                               const auto member = inValue.find(inName);
                               if (member != inValue.end())
                               {
                                   FromValue(*member, inField,
                                             inPath.empty() ? inName : inPath + "." + inName);
                               }
                           });
        }
        else if constexpr (std::is_same_v<T, float>)
        {
            outField = FloatFromValue(inValue, inPath);
        }
        else if constexpr (std::is_enum_v<T>)
        {
            const int value = IntFromValue(inValue, inPath);
            Expect(value >= 0 && value < EnumValueCount(T{}), inValue, "a value of the enumeration", inPath);
            outField = static_cast<T>(value);
        }
        else if constexpr (std::is_same_v<T, int>)
        {
            outField = IntFromValue(inValue, inPath);
        }
        else if constexpr (std::is_same_v<T, bool>)
        {
            Expect(inValue.is_boolean(), inValue, "a boolean", inPath);
            outField = inValue.get<bool>();
        }
        else if constexpr (std::is_same_v<T, std::string>)
        {
            Expect(inValue.is_string(), inValue, "a string", inPath);
            outField = inValue.get<std::string>();
        }
        else
        {
            Expect(inValue.is_array(), inValue, "an array", inPath);
            outField.clear();
            for (std::size_t i = 0; i < inValue.size(); ++i)
            {
                typename T::value_type element{};
                FromValue(inValue[i], element, inPath + "[" + std::to_string(i) + "]");
                outField.push_back(std::move(element));
            }
        }
    }

    static Writer FloatToValue(float inValue);
    static float FloatFromValue(const Reader& inValue, const std::string& inPath);
    static int IntFromValue(const Reader& inValue, const std::string& inPath);
    static void Expect(bool inOk, const Reader& inValue, const char* inWanted, const std::string& inPath);
    static std::string Dump(const Writer& inValue, bool inPrettyPrint);
    static Reader Parse(const std::string& inJSON);
};
