#pragma once

#include <array>

enum class eGender
{
    Male = 0,
    Female = 1,
    Other = 2
};

constexpr int EnumValueCount(eGender)
{
    return 3;
}

// The enumerator name, as the research records store it.
constexpr const char* EnumName(eGender inGender)
{
    constexpr std::array<const char*, 3> names = {"Male", "Female", "Other"};
    return names.at(static_cast<std::size_t>(inGender));
}
