#pragma once

#include "game/localization/TextDisplay.h"

#include "engine/core/Handle.h"

#include <glm/vec2.hpp>
#include <string>

#include "game/common/ObjectAnimator.h"
#include "game/screens/GameModeSelectorButton.h"

// Shows the chosen board size ("4x3") and swells it once ("Zoom") when it changes while the card matching
// mode button is focused.
class MatchingGridSize : public TextDisplay
{
public:
    static constexpr const char* ANIMATOR_ZOOM = "Zoom";

    void SetDisplayedText(glm::ivec2 inGridSize);
    void SetDisplayedText(const std::string& inNewText) override;

    // Set up before the object is created (template code), as the editor would.
    void SetUIAnimator(ObjectAnimator* inAnimator) { _uiAnimator = inAnimator; }
    void SetMatchingGameModeSelectorButton(GameModeSelectorButton* inButton)
    {
        _matchingGameModeSelectorButton = inButton;
    }

protected:
    void Awake() override;

private:
    Handle<ObjectAnimator> _uiAnimator;
    Handle<GameModeSelectorButton> _matchingGameModeSelectorButton;
};
