#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/profile/eGender.h"

#include <array>
#include <optional>

// The gender buttons of the profile: the chosen one keeps its own colour, the others take the deselected
// colour, and a tap stores the gender. Until one is tapped no gender is chosen, and every button is
// deselected.
class GenderSelectionController : public Component
{
public:
    // Set up before the object is created (template code), as the editor would.
    void SetMaleButton(Handle<Button> inButton) { _buttons[0].Control = inButton; }
    void SetFemaleButton(Handle<Button> inButton) { _buttons[1].Control = inButton; }
    void SetOtherButton(Handle<Button> inButton) { _buttons[2].Control = inButton; }
    void SetDeselectedColor(const Color& inColor) { _deselectedColor = inColor; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct GenderButton
    {
        Handle<Button> Control;
        Handle<Image> Background;
        Color OriginalColor;
        ListenerToken Click;
    };

    void UpdateGenderDisplay();
    void Highlight(std::optional<eGender> inGender);

    // In the order of eGender: Male, Female, Other.
    std::array<GenderButton, 3> _buttons;
    Color _deselectedColor;
};
