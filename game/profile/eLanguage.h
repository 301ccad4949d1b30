#pragma once

#include <array>

// The display language of the texts and the game language of the memory list words.
enum class eLanguage
{
    English = 0,
    Chinese = 1,
    Malay = 2,
    Tamil = 3
};

constexpr int EnumValueCount(eLanguage)
{
    return 4;
}

// The enumerator name, as the research records store it.
constexpr const char* EnumName(eLanguage inLanguage)
{
    constexpr std::array<const char*, 4> names = {"English", "Chinese", "Malay", "Tamil"};
    return names.at(static_cast<std::size_t>(inLanguage));
}
