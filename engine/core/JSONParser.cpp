#include "JSONParser.h"

#include "JSONReadError.h"
#include "JSONReader.h"

#include <algorithm>

#include <string>

JSONParser::JSONParser(int inMaxDepth) : _maxDepth(inMaxDepth) {}

simdjson::dom::element JSONParser::Parse(std::string_view inText, bool inPadded)
{
    simdjson::error_code error = simdjson::SUCCESS;
    // The buffers grow to the longest text and are kept; the limit of nesting is set with them.
    if (_parser.capacity() < inText.size() || _parser.max_depth() != static_cast<std::size_t>(_maxDepth))
    {
        error = _parser.allocate(std::max(inText.size(), _parser.capacity()),
                                 static_cast<std::size_t>(_maxDepth));
    }
    simdjson::dom::element root;
    if (!error)
    {
        error = _parser.parse(inText.data(), inText.size(), !inPadded).get(root);
    }
    if (error)
    {
        // Failures are rare: the slower reader finds the place and words the reason as it always has.
        JSONReader::Parse(inText);
        throw JSONReadError(std::string("cannot be read: ") + simdjson::error_message(error));
    }
    return root;
}
