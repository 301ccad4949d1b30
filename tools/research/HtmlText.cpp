/*
 * Makes the text printable first and then replaces the five characters that matter in markup, in a
 * single pass, so that the ampersands of the entities it writes are not escaped again.
 */
#include "HtmlText.h"

#include "PrintableText.h"

std::string HtmlText::Escape(std::string_view inText)
{
    std::string escaped;
    escaped.reserve(inText.size());
    for (char character : PrintableText::ForDocument(inText))
    {
        switch (character)
        {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += character;
        }
    }
    return escaped;
}
