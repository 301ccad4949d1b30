/*
 * Handles taps on an option and drives its look. A click goes through OnClicked to Highlight,
 * which sets the target background, the font and the option's pick; HighlightChecker later sets
 * the border and the mark from that pick. For the two images these methods set only target
 * colours, and Update moves the images toward them, while font and mark change at once.
 */
#include "OptionHighlighter.h"

#include "Option.h"

#include "game/common/DebugUtils.h"

#include "engine/core/GameObject.h"

#include <algorithm>

void OptionHighlighter::SetParts(TextLabel* inText, Image* inImage, Image* inAnswerChecker, TextLabel* inMark)
{
    _text = inText;
    _image = inImage;
    _answerChecker = inAnswerChecker;
    _mark = inMark;
}

OptionHighlighter::eAnswer OptionHighlighter::AnswerOf(bool inSelected, bool inShown)
{
    if (inShown)
    {
        return inSelected ? eAnswer::Remembered : eAnswer::Missed;
    }
    return inSelected ? eAnswer::FalselyRemembered : eAnswer::RightlyLeftOut;
}

void OptionHighlighter::SetSelections(const OptionSelection& inSelected, const OptionSelection& inDeselected)
{
    _selectedSetting = inSelected;
    _deselectedSetting = inDeselected;
}

void OptionHighlighter::Awake()
{
    _option = GetGameObject().GetComponent<Option>();
    _button = GetGameObject().GetComponent<Button>();
    DebugUtils::CheckAssign(_image, "_image");
    DebugUtils::CheckAssign(_answerChecker, "_answerChecker");
    DebugUtils::CheckAssign(_text, "_text");
    if (_button)
    {
        _button->OnClick.AddListener(this, &OptionHighlighter::OnClicked);
    }
}

void OptionHighlighter::Start()
{
    Highlight(false);
    if (_image)
    {
        _targetColor = _image->GetColor();
    }
    if (_answerChecker)
    {
        // Without this the border would move toward a default colour before an answer is marked.
        _targetBorderColor = _answerChecker->GetColor();
    }
}

void OptionHighlighter::Update()
{
    UpdateColor();
}

void OptionHighlighter::OnClicked()
{
    // A confirmed answer keeps the picks it was scored with.
    if (_option && !_option->IsLocked())
    {
        // Highlight changes the look even where Select refuses the pick, so the lock has to be
        // tested before this call.
        Highlight(!_option->IsSelected());
    }
}

void OptionHighlighter::Highlight(bool inSelected)
{
    const OptionSelection& setting = inSelected ? _selectedSetting : _deselectedSetting;
    _targetColor = setting.BackgroundColor;
    if (_text)
    {
        _text->Style.Bold = setting.BoldFont;
    }
    if (_option)
    {
        _option->Select(inSelected);
    }
}

void OptionHighlighter::HighlightChecker(bool inIsCorrect)
{
    const bool selected = _option && _option->IsSelected();
    // The enum value is the array index, so the looks must stand in eAnswer's order: picked but
    // not shown gives FalselyRemembered, index 2.
    const AnswerLook& look = _answerLooks[static_cast<int>(AnswerOf(selected, inIsCorrect))];
    if (_answerChecker)
    {
        _answerChecker->GetGameObject().SetActive(true);
    }
    _targetBorderColor = look.BorderColor;
    if (_mark)
    {
        _mark->SetText(look.Symbol);
        _mark->SetColor(look.BorderColor);
        _mark->GetGameObject().SetActive(true);
    }
}

// With a speed of 0.5, a value going from 0 to 1 reaches 0.5, then 0.75; a speed of 1 or more
// arrives in one update.
void OptionHighlighter::UpdateColor()
{
    // A share of the remaining distance per frame, not scaled by the frame time.
    const float share = std::clamp(_highlightSpeed, 0.0f, 1.0f);
    if (_image)
    {
        _image->SetColor(Color::Lerp(_image->GetColor(), _targetColor, share));
    }
    if (_answerChecker)
    {
        _answerChecker->SetColor(Color::Lerp(_answerChecker->GetColor(), _targetBorderColor, share));
    }
}
