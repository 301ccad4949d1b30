#pragma once

#include <string>

enum class eSqlToken
{
    Word,       // keyword or plain name
    QuotedName, // [name] or "name", unescaped
    String,     // '...' or N'...', unescaped
    Number,
    Binary,         // 0x... literal, as raw bytes
    Variable,       // @name
    SystemVariable, // @@name
    Symbol,
};

struct SqlToken
{
    eSqlToken Kind = eSqlToken::Symbol;
    std::string Text;
    bool National = false; // N'...'

    bool IsWord(const char* inUpperWord) const;
    bool IsSymbol(const char* inSymbol) const { return Kind == eSqlToken::Symbol && Text == inSymbol; }
    std::string Upper() const;
};
