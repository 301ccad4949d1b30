/*
 * Parses a text into a simdjson tree and answers questions about its elements. Parse stores the
 * parser beside the root, because the elements point into the parser's buffers. The static helpers
 * work on an element alone and need no document instance, only that the element is still valid.
 */
#include "JSONDocument.h"

#include "JSONReader.h"

#include <limits>

JSONDocument JSONDocument::Parse(std::string_view inText)
{
    JSONDocument document;
    document._parser = std::make_unique<JSONParser>(JSONReader::MAX_DEPTH);
    document._root = document._parser->Parse(inText, false);
    return document;
}

const char* JSONDocument::TypeName(Value inValue)
{
    switch (inValue.type())
    {
    case simdjson::dom::element_type::OBJECT:
        return "object";
    case simdjson::dom::element_type::ARRAY:
        return "array";
    case simdjson::dom::element_type::STRING:
        return "string";
    case simdjson::dom::element_type::BOOL:
        return "boolean";
    case simdjson::dom::element_type::NULL_VALUE:
        return "null";
    // INT64, UINT64 and DOUBLE all land here, since JSON has one kind of number.
    default:
        return "number";
    }
}

bool JSONDocument::IsInteger(Value inValue)
{
    return inValue.type() == simdjson::dom::element_type::INT64 ||
           inValue.type() == simdjson::dom::element_type::UINT64;
}

bool JSONDocument::IsNumber(Value inValue)
{
    return IsInteger(inValue) || inValue.type() == simdjson::dom::element_type::DOUBLE;
}

std::optional<int> JSONDocument::ToInt32(Value inValue)
{
    if (inValue.type() == simdjson::dom::element_type::INT64)
    {
        const std::int64_t value = inValue.get_int64().value_unsafe();
        // 2147483647 passes; 2147483648 yields none instead of wrapping.
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        {
            return static_cast<int>(value);
        }
    }
    // An unsigned integer is only ever one beyond the signed 64-bit range.
    return std::nullopt;
}

std::string JSONDocument::Excerpt(Value inValue)
{
    // minify prints the whole value before the cut, so the cost grows with its size.
    return JSONReader::Shortened(simdjson::minify(inValue));
}
