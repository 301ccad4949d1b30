#pragma once

class Option;
class WordPool;

// The tests on one answer option that scoring uses.
class OptionChecker
{
public:
    static bool IsSelected(const Option& inOption);
    // The option's word is one of the pool's shown words (exact, case-sensitive text).
    static bool IsCorrect(const Option& inOption, const WordPool& inWordPool);
    // Picked and shown: a hit.
    static bool IsCorrectAndSelected(const Option& inOption);
    // Picked and never shown: a false memory.
    static bool IsWrongAndSelected(const Option& inOption);
};
