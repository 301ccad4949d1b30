#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/ObjectAnimator.h"
#include "game/localization/SimpleLocalizedTextDisplay.h"

#include <glm/vec2.hpp>

class SimpleLocalizedText;

// A game mode's big button that works in two taps: the first focuses it (it slides to its focused place, its
// ring loops and its label shows the begin text), the second starts the mode. It never defocuses on its own:
// the scene wires one button's focusing to the others' Defocus.
class GameModeSelectorButton : public Component
{
public:
    static constexpr float ANIMATION_SPEED = 5.0f;
    static constexpr const char* ANIMATOR_LOOP = "Loop";
    static constexpr const char* ANIMATOR_IDLE = "Idle";

    bool Focused() const { return _focused; }
    void Focus();
    void Defocus();

    SceneEvent<>& OnPlay() { return _onPlay; }
    SceneEvent<>& OnFocused() { return _onFocused; }
    SceneEvent<>& OnDefocused() { return _onDefocused; }

    // Set up before the object is created (template code), as the editor would.
    struct Parts
    {
        SimpleLocalizedTextDisplay* GameModeTextDisplay = nullptr;
        const SimpleLocalizedText* BeginText = nullptr;
        ObjectAnimator* RingAnimator = nullptr;
        Image* Ring = nullptr;
        glm::vec2 FocusedAnchoredPosition{0.0f, 0.0f};
    };
    void SetParts(const Parts& inParts);

protected:
    void Awake() override;
    void Start() override;

private:
    void TryPlay();
    void Focus(bool inFocus);

    bool _focused = false;
    Handle<SimpleLocalizedTextDisplay> _gameModeTextDisplay;
    const SimpleLocalizedText* _beginText = nullptr;
    Handle<ObjectAnimator> _ringAnimator;
    Handle<Image> _ring;
    glm::vec2 _focusedAnchoredPosition{0.0f, 0.0f};
    SceneEvent<> _onPlay;
    SceneEvent<> _onFocused;
    SceneEvent<> _onDefocused;
    Handle<Button> _button;
    Handle<RectTransform> _rectTransform;
    glm::vec2 _originalAnchoredPosition{0.0f, 0.0f};
};
