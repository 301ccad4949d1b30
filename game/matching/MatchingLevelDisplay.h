#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

class MatchingLevel;
#include "game/common/UIGradientColorDisplay.h"

// A level button of the matching menu: the board size on a two-colour ground, with a lock while the level
// is locked and a mark while it is the level chosen.
class MatchingLevelDisplay : public Component
{
public:
    MatchingLevel* GetMatchingLevel() const { return _matchingLevel; }
    Button* GetButton() const { return _button.Get(); }
    UIGradientColorDisplay* UIGradientDisplay() const { return _uiGradientDisplay.Get(); }

    // Keeps the level and shows its size ("4x3").
    void SetMatchingLevel(MatchingLevel* inMatchingLevel);
    void Lock(bool inLock);
    bool LockShown() const;
    void ShowSelected(bool inSelected);
    bool SelectedShown() const;

    // Set up before the object is created (template code), as the editor would.
    void SetText(TextLabel* inText) { _text = inText; }
    void SetLockImage(GameObject* inLockImage) { _lockImage = inLockImage; }
    void SetSelectionMark(GameObject* inSelectionMark) { _selectionMark = inSelectionMark; }
    void SetGradientDisplay(UIGradientColorDisplay* inDisplay) { _uiGradientDisplay = inDisplay; }

protected:
    void Awake() override;

private:
    MatchingLevel* _matchingLevel = nullptr;
    Handle<Button> _button;
    Handle<TextLabel> _text;
    Handle<GameObject> _lockImage;
    Handle<GameObject> _selectionMark;
    Handle<UIGradientColorDisplay> _uiGradientDisplay;
};
