#pragma once

#include "JSONShapeError.h"

#include "engine/core/JSONDocument.h"
#include "engine/core/JSONParser.h"

#include <optional>
#include <string>
#include <string_view>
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

// A value that may be missing: null in the text.
template <class T> struct IsOptionalField : std::false_type
{
};
template <class T> struct IsOptionalField<std::optional<T>> : std::true_type
{
};

// Records to JSON text and back. Members appear in declaration order, one per line when pretty-printed;
// arrays of plain values stay on one line. Enumerations are integers, a float is the shortest text that reads
// back to the same 32-bit value (NaN as null), text is UTF-8. Reading fills missing members with the field's
// default and ignores members the record does not declare; anything else that does not fit the record throws
// JSONShapeError.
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

    // The pretty text of a list as ToJSON writes it: the opening up to the first item, the separator before
    // each further item, and the end after the last. A record is appended by writing the separator and the
    // item in place of the end, followed by the end again.
    static constexpr std::string_view LIST_OPENING = "{\n    \"Items\": [\n        ";
    static constexpr std::string_view ITEM_SEPARATOR = ",\n        ";
    static constexpr std::string_view LIST_END = "\n    ]\n}";

    // The pretty text of one record as an item of a list.
    template <JSONRecord T> static std::string ItemToJSON(const T& inItem)
    {
        std::string text;
        Write(text, inItem, true, LIST_ITEM_DEPTH);
        return text;
    }

    // Turns the pretty text of a non-empty list, as ToJSON writes it, into the text of that list with the
    // item added last, without reading the list. False (and the text unchanged) when the text does not end as
    // such a list does.
    template <JSONRecord T> static bool AppendToJSON(std::string& ioJSON, const T& inItem)
    {
        if (!ioJSON.ends_with(LIST_END))
        {
            return false;
        }
        ioJSON.resize(ioJSON.size() - LIST_END.size());
        ioJSON += ITEM_SEPARATOR;
        ioJSON += ItemToJSON(inItem);
        ioJSON += LIST_END;
        return true;
    }

    // A list of records as a bare JSON array, on one line.
    template <JSONRecord T> static std::string ListToJSON(const std::vector<T>& inList)
    {
        std::string text;
        Write(text, inList, false, 0);
        return text;
    }

    // The text of a list whose end an interrupted append cut off, with the unfinished item dropped and the
    // end written again; none when the text is not such a list (damage of another kind).
    static std::optional<std::string> RepairedInterruptedAppend(std::string_view inJSON);

    // One record as the whole text.
    template <JSONRecord T> static std::string RecordToJSON(const T& inRecord, bool inPrettyPrint)
    {
        std::string text;
        Write(text, inRecord, inPrettyPrint, 0);
        return text;
    }

    template <JSONRecord T> static T RecordFromJSON(std::string_view inJSON)
    {
        T record{};
        const JSONDocument document = Parse(inJSON);
        Read(document.Root(), record, Path{});
        return record;
    }

    // The same, parsed with ioParser's buffers; inPadded as JSONParser::Parse takes it.
    template <JSONRecord T>
    static T RecordFromJSON(std::string_view inJSON, JSONParser& ioParser, bool inPadded)
    {
        T record{};
        Read(Parse(inJSON, ioParser, inPadded), record, Path{});
        return record;
    }

    // A single record that keeps every member that fits its field: a member that does not (a number out of
    // range, a value of another type) leaves its field at the default and is described in outProblems. Text
    // that is not JSON, or whose root is not an object, still throws JSONShapeError.
    template <JSONRecord T>
    static T SoundFieldsFromJSON(const std::string& inJSON, std::vector<std::string>& outProblems)
    {
        const JSONDocument document = Parse(inJSON);
        const Reader root = document.Root();
        const Path rootPath{};
        Expect(root.is_object(), root, "an object", rootPath);
        const simdjson::dom::object members = root.get_object().value_unsafe();
        T record{};
        T::VisitFields(record,
                       [&](const char* inName, auto& inField)
                       {
                           Reader member;
                           if (members.at_key(inName).get(member))
                           {
                               return;
                           }
                           auto value = inField;
                           try
                           {
                               Read(member, value, Path{&rootPath, inName});
                               inField = std::move(value);
                           }
                           catch (const JSONShapeError& error)
                           {
                               outProblems.push_back(error.what());
                           }
                       });
        return record;
    }

    // The text with every lone surrogate escape (\ud800 without its pair) and every byte that is not UTF-8
    // replaced by U+FFFD, so that a hand-edited file reads again; none when there was nothing to replace.
    static std::optional<std::string> WithBadTextReplaced(std::string_view inJSON);

    // The records of a damaged list that can still be read: each whole item of "Items", in order, up to the
    // first one that is cut off or does not fit the record. Nothing for text without such a list.
    template <JSONRecord T> static std::vector<T> ReadableItems(const std::string& inJSON)
    {
        std::vector<T> records;
        for (const std::string_view item : ItemTexts(inJSON))
        {
            try
            {
                records.push_back(RecordFromJSON<T>(item));
            }
            catch (const JSONShapeError&)
            {
                break;
            }
        }
        return records;
    }

private:
    using Reader = JSONDocument::Value;

    static constexpr int LIST_ITEM_DEPTH = 2;

    template <class T> static constexpr bool IsPlainValue()
    {
        return std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;
    }

    template <class T> static void Write(std::string& outText, const T& inValue, bool inPretty, int inDepth)
    {
        if constexpr (JSONRecord<T>)
        {
            outText += '{';
            bool first = true;
            T::VisitFields(inValue,
                           [&](const char* inName, const auto& inField)
                           {
                               outText += first ? "" : ",";
                               first = false;
                               NewLine(outText, inPretty, inDepth + 1);
                               WriteString(outText, inName);
                               outText += inPretty ? ": " : ":";
                               Write(outText, inField, inPretty, inDepth + 1);
                           });
            NewLine(outText, inPretty, inDepth);
            outText += '}';
        }
        else if constexpr (IsOptionalField<T>::value)
        {
            if (inValue)
            {
                Write(outText, *inValue, inPretty, inDepth);
            }
            else
            {
                outText += "null";
            }
        }
        else if constexpr (std::is_same_v<T, float>)
        {
            WriteFloat(outText, inValue);
        }
        else if constexpr (std::is_same_v<T, bool>)
        {
            outText += inValue ? "true" : "false";
        }
        else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>)
        {
            outText += std::to_string(static_cast<int>(inValue));
        }
        else if constexpr (std::is_same_v<T, std::string>)
        {
            WriteString(outText, inValue);
        }
        else
        {
            using Element = typename T::value_type;
            // Plain values share one line; records get a line each.
            constexpr bool onOneLine = IsPlainValue<Element>();
            outText += '[';
            bool first = true;
            for (const auto& element : inValue)
            {
                outText += first ? "" : (onOneLine && inPretty ? ", " : ",");
                first = false;
                if (!onOneLine)
                {
                    NewLine(outText, inPretty, inDepth + 1);
                }
                Write(outText, static_cast<Element>(element), inPretty, inDepth + 1);
            }
            if (!onOneLine && !first)
            {
                NewLine(outText, inPretty, inDepth);
            }
            outText += ']';
        }
    }

    // Where a value sits in the text, for error messages; only turned into text when reading fails.
    struct Path
    {
        const Path* Parent = nullptr;
        const char* Member = nullptr;
        std::size_t Index = 0;
        std::string Text() const;
    };

    template <class T> static void Read(Reader inValue, T& outField, const Path& inPath)
    {
        if constexpr (JSONRecord<T>)
        {
            Expect(inValue.is_object(), inValue, "an object", inPath);
            const simdjson::dom::object members = inValue.get_object().value_unsafe();
            T::VisitFields(outField,
                           [&](const char* inName, auto& inField)
                           {
                               Reader member;
                               if (!members.at_key(inName).get(member))
                               {
                                   Read(member, inField, Path{&inPath, inName});
                               }
                           });
        }
        else if constexpr (IsOptionalField<T>::value)
        {
            if (inValue.is_null())
            {
                outField.reset();
            }
            else
            {
                typename T::value_type value{};
                Read(inValue, value, inPath);
                outField = std::move(value);
            }
        }
        else if constexpr (std::is_same_v<T, float>)
        {
            outField = ReadFloat(inValue, inPath);
        }
        else if constexpr (std::is_enum_v<T>)
        {
            const int value = ReadInt(inValue, inPath);
            Expect(value >= 0 && value < EnumValueCount(T{}), inValue, "a value of the enumeration", inPath);
            outField = static_cast<T>(value);
        }
        else if constexpr (std::is_same_v<T, int>)
        {
            outField = ReadInt(inValue, inPath);
        }
        else if constexpr (std::is_same_v<T, bool>)
        {
            Expect(inValue.is_bool(), inValue, "a boolean", inPath);
            outField = inValue.get_bool().value_unsafe();
        }
        else if constexpr (std::is_same_v<T, std::string>)
        {
            Expect(inValue.is_string(), inValue, "a string", inPath);
            outField = std::string(inValue.get_string().value_unsafe());
        }
        else
        {
            Expect(inValue.is_array(), inValue, "an array", inPath);
            const simdjson::dom::array elements = inValue.get_array().value_unsafe();
            outField.clear();
            outField.reserve(elements.size());
            std::size_t i = 0;
            for (const Reader element : elements)
            {
                typename T::value_type value{};
                Read(element, value, Path{&inPath, nullptr, i++});
                outField.push_back(std::move(value));
            }
        }
    }

    static void NewLine(std::string& outText, bool inPretty, int inDepth);
    static void WriteFloat(std::string& outText, float inValue);
    // Escapes as JSON needs; bytes that are not valid UTF-8 become U+FFFD, so the file stays readable.
    static void WriteString(std::string& outText, std::string_view inValue);
    static float ReadFloat(Reader inValue, const Path& inPath);
    static int ReadInt(Reader inValue, const Path& inPath);
    static void Expect(bool inOk, Reader inValue, const char* inWanted, const Path& inPath);
    static JSONDocument Parse(std::string_view inJSON);
    static Reader Parse(std::string_view inJSON, JSONParser& ioParser, bool inPadded);
    // The texts of the whole values of the root object's "Items" array, up to the first that is cut off.
    static std::vector<std::string_view> ItemTexts(std::string_view inJSON);
};
