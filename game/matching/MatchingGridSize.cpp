/*
 * Turns a board size into text such as 4x3 and passes it to the string overload, which sets the
 * text first and then plays the zoom if the mode button is focused.
 */
#include "MatchingGridSize.h"

#include "game/common/DebugUtils.h"
#include "game/common/ObjectAnimator.h"

void MatchingGridSize::Awake()
{
    TextDisplay::Awake();
    DebugUtils::CheckAssign(_uiAnimator, "_uiAnimator");
    DebugUtils::CheckAssign(_matchingGameModeSelectorButton, "_matchingGameModeSelectorButton");
}

void MatchingGridSize::SetDisplayedText(glm::ivec2 inGridSize)
{
    SetDisplayedText(std::to_string(inGridSize.x) + "x" + std::to_string(inGridSize.y));
}

void MatchingGridSize::SetDisplayedText(const std::string& inNewText)
{
    // The qualified name reaches the base version; without it this override would call itself
    // endlessly.
    TextDisplay::SetDisplayedText(inNewText);
    if (_uiAnimator && _matchingGameModeSelectorButton && _matchingGameModeSelectorButton->Focused())
    {
        _uiAnimator->PlayAnimation(ANIMATOR_ZOOM);
    }
}
