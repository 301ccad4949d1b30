#pragma once

#include "OptionSelection.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include <array>
#include <string>

class Option;

// Shows an option's pick (background colour and font) and, once the answer is confirmed, what the player did
// with it: a border colour and a symbol for each of the four cases, so that colour is never the only sign. A
// tap toggles the pick. Colours move toward their targets by a share of the distance each frame.
class OptionHighlighter : public Component
{
public:
    enum class eAnswer
    {
        // Picked and shown.
        Remembered,
        // Shown, not picked.
        Missed,
        // Picked, never shown: a false memory.
        FalselyRemembered,
        // Neither picked nor shown.
        RightlyLeftOut
    };
    static constexpr int ANSWER_COUNT = 4;
    struct AnswerLook
    {
        Color BorderColor;
        std::string Symbol;
    };
    static eAnswer AnswerOf(bool inSelected, bool inShown);

    void Highlight(bool inSelected);
    // Shows the border and the symbol of the option's case, from its pick and inIsCorrect (its word was
    // shown).
    void HighlightChecker(bool inIsCorrect);

    // Set up before the object is created (template code), as the editor would. The mark is optional.
    void SetParts(TextLabel* inText, Image* inImage, Image* inAnswerChecker, TextLabel* inMark = nullptr);
    // In the order of eAnswer.
    void SetAnswerLooks(const std::array<AnswerLook, ANSWER_COUNT>& inLooks) { _answerLooks = inLooks; }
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
    Handle<TextLabel> _mark;
    std::array<AnswerLook, ANSWER_COUNT> _answerLooks;
    OptionSelection _selectedSetting;
    OptionSelection _deselectedSetting;
    float _highlightSpeed = 3.0f;
    Handle<Option> _option;
    Handle<Button> _button;
    Color _targetColor;
    Color _targetBorderColor;
};
