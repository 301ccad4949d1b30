#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/profile/eGender.h"

// The pair of gender buttons of the profile: the chosen one keeps its own colour, the other one takes the
// deselected colour, and a tap stores the gender. Female and Other both show the female button as chosen.
class GenderSelectionController : public Component
{
public:
    // Set up before the object is created (template code), as the editor would.
    void SetMaleButton(Handle<Button> inButton) { _maleButton = inButton; }
    void SetFemaleButton(Handle<Button> inButton) { _femaleButton = inButton; }
    void SetDeselectedColor(const Color& inColor) { _deselectedColor = inColor; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateGenderDisplay();
    // Without both images nothing happens; unless inVisualOnly the gender is stored too.
    void Highlight(eGender inGender, bool inVisualOnly);
    void ChooseMale() { Highlight(eGender::Male, false); }
    void ChooseFemale() { Highlight(eGender::Female, false); }

    Handle<Button> _maleButton;
    Handle<Button> _femaleButton;
    Color _deselectedColor;
    Handle<Image> _maleImage;
    Handle<Image> _femaleImage;
    Color _originalMaleColor;
    Color _originalFemaleColor;
};
