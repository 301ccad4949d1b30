/*
 * Compares an option's word with the pool's shown words, and sorts picked options into right and
 * wrong by the result the option has stored.
 */
#include "OptionChecker.h"

#include "Option.h"
#include "game/taskassets/WordPool.h"

#include <algorithm>

bool OptionChecker::IsSelected(const Option& inOption)
{
    return inOption.IsSelected();
}

bool OptionChecker::IsCorrect(const Option& inOption, const WordPool& inWordPool)
{
    const auto& shown = inWordPool.CorrectWords();
    return std::find(shown.begin(), shown.end(), inOption.OptionName()) != shown.end();
}

bool OptionChecker::IsCorrectAndSelected(const Option& inOption)
{
    // Reads the flag stored by Option::CheckIsCorrect, which must have run; until then it is false
    // and a pick counts as wrong.
    return inOption.IsSelected() && inOption.IsCorrect();
}

bool OptionChecker::IsWrongAndSelected(const Option& inOption)
{
    return inOption.IsSelected() && !inOption.IsCorrect();
}
