/*
 * Compares tokens with keywords regardless of ASCII case; the word passed to IsWord must be in
 * upper case.
 */
#include "SqlToken.h"

#include "AsciiText.h"

std::string SqlToken::Upper() const
{
    return AsciiText::Upper(Text);
}

bool SqlToken::IsWord(const char* inUpperWord) const
{
    return Kind == eSqlToken::Word && Upper() == inUpperWord;
}
