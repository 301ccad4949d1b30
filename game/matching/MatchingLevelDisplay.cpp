/*
 * Shows one level's size, lock and selection mark, each through a part that may be unset, in which
 * case the call changes nothing on screen. It decides nothing itself: the selector tells it when
 * to lock or mark, and the two queries read the answer back from the parts.
 */
#include "MatchingLevelDisplay.h"

#include "MatchingLevel.h"

#include "game/common/DebugUtils.h"
#include "game/common/UIGradientColorDisplay.h"

void MatchingLevelDisplay::Awake()
{
    DebugUtils::CheckAssign(_text, "_text");
    DebugUtils::CheckAssign(_lockImage, "_lockImage");
    DebugUtils::CheckAssign(_selectionMark, "_selectionMark");
    DebugUtils::CheckAssign(_uiGradientDisplay, "_uiGradientDisplay");
    _button = GetGameObject().GetComponent<Button>();
}

void MatchingLevelDisplay::SetMatchingLevel(MatchingLevel* inMatchingLevel)
{
    // A null level is stored too, but the label keeps its earlier text.
    _matchingLevel = inMatchingLevel;
    if (_text && inMatchingLevel != nullptr)
    {
        _text->SetText(inMatchingLevel->GridSizeText());
    }
}

void MatchingLevelDisplay::Lock(bool inLock)
{
    if (_lockImage)
    {
        _lockImage->SetActive(inLock);
    }
}

bool MatchingLevelDisplay::LockShown() const
{
    return _lockImage && _lockImage->ActiveSelf();
}

void MatchingLevelDisplay::ShowSelected(bool inSelected)
{
    if (_selectionMark)
    {
        _selectionMark->SetActive(inSelected);
    }
}

bool MatchingLevelDisplay::SelectedShown() const
{
    return _selectionMark && _selectionMark->ActiveSelf();
}
