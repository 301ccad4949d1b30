/*
 * Keeps one option's pick and its shown-or-not flag, and tells listeners when the pick changes.
 * CheckIsCorrect must run before UpdateName, since the cheat suffix is chosen from the flag it
 * stores.
 */
#include "Option.h"

#include "OptionChecker.h"

#include "game/taskassets/DisplaySettings.h"

#include "game/common/Constants.h"
#include "game/common/DebugUtils.h"

void Option::Awake()
{
    TextDisplay::Awake();
    DebugUtils::CheckAssign(_displaySettings, "_displaySettings");
}

void Option::CheckIsCorrect(const WordPool& inMemoryListToCheck)
{
    _isCorrect = OptionChecker::IsCorrect(*this, inMemoryListToCheck);
}

void Option::UpdateName()
{
    if (_displaySettings != nullptr && _displaySettings->Cheats)
    {
        // The suffix goes only into the displayed text; _optionName stays bare for matching and
        // recording.
        SetDisplayedText(_optionName + " " +
                         (_isCorrect ? Constants::SYMBOL_CORRECT : Constants::SYMBOL_WRONG));
        return;
    }
    SetDisplayedText(_optionName);
}

void Option::Select(bool inIsSelected)
{
    if (!_isLocked && _isSelected != inIsSelected)
    {
        // Set before the event, so listeners read the new value; picking a picked option again
        // raises nothing.
        _isSelected = inIsSelected;
        OnSelectionChanged.Invoke();
    }
}
