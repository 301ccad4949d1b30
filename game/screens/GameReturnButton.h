#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

class SimpleLocalizedText;

// Leaves a game mode after a confirmation popup; the scene wires what leaving does to OnClick.
class GameReturnButton : public Component
{
public:
    SceneEvent<>& OnClick() { return _onClick; }
    // Asks first, as a tap on the button does; Return leaves at once (the score panel's "Home", the back key
    // on a tutorial).
    void AskToReturn();
    void Return();

    // Set up before the object is created (template code), as the editor would.
    void SetTexts(const SimpleLocalizedText* inTitleText, const SimpleLocalizedText* inDescriptionText);

protected:
    void Awake() override;
    void Start() override;

private:
    const SimpleLocalizedText* _titleText = nullptr;
    const SimpleLocalizedText* _descriptionText = nullptr;
    SceneEvent<> _onClick;
    Handle<Button> _button;
};
