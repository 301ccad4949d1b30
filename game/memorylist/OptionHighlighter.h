#pragma once

#include "OptionSelection.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

class Option;

// Shows an option's pick (background colour and font) and, once the answer is confirmed, whether its word
// had been shown (a coloured border). A tap toggles the pick. Colours move toward their targets by a share of
// the distance each frame.
class OptionHighlighter : public Component
{
public:
    void Highlight(bool inSelected);
    // Shows the border in the colour of a shown or a never-shown word.
    void HighlightChecker(bool inIsCorrect);

    // Set up before the object is created (template code), as the editor would.
    void SetParts(TextLabel* inText, Image* inImage, Image* inAnswerChecker);
    void SetColors(const Color& inCorrectColor, const Color& inWrongColor);
    void SetSelections(const OptionSelection& inSelected, const OptionSelection& inDeselected);
    void SetHighlightSpeed(float inHighlightSpeed) { _highlightSpeed = inHighlightSpeed; }

    const Color& TargetColor() const { return _targetColor; }
    const Color& TargetBorderColor() const { return _targetBorderColor; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnClicked();
    void UpdateColor();

    Handle<TextLabel> _text;
    Handle<Image> _image;
    Handle<Image> _answerChecker;
    Color _correctColor;
    Color _wrongColor;
    OptionSelection _selectedSetting;
    OptionSelection _deselectedSetting;
    float _highlightSpeed = 3.0f;
    Handle<Option> _option;
    Handle<Button> _button;
    Color _targetColor;
    Color _targetBorderColor;
};
