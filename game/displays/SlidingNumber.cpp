#include "SlidingNumber.h"

#include "game/common/DebugUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/FloatText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

void SlidingNumber::Awake()
{
    _text = GetGameObject().GetComponent<TextLabel>();
    DebugUtils::CheckAssign(_text, "_text");
}

void SlidingNumber::SetNumber(float inValue)
{
    _initialNumber = _currentNumber;
    _desiredNumber = inValue;
}

void SlidingNumber::AddToNumber(float inValue)
{
    _initialNumber = _currentNumber;
    _desiredNumber += inValue;
}

void SlidingNumber::Update()
{
    const float step = _animationTime * Time::UnscaledDeltaTime();
    if (_desiredNumber > _initialNumber)
    {
        _currentNumber = std::min(_currentNumber + step * (_desiredNumber - _initialNumber), _desiredNumber);
    }
    else
    {
        _currentNumber = std::max(_currentNumber - step * (_initialNumber - _desiredNumber), _desiredNumber);
    }
    if (!_text)
    {
        return;
    }
    // Rounding only what is shown keeps a short slide moving: rounding the running value itself would put
    // a step of less than half back where it was, every frame.
    const float shown = _wholeNumbers ? std::nearbyint(_currentNumber) : _currentNumber;
    _text->SetText(_addtionalCharacter + FormatNumber(shown));
}

std::string SlidingNumber::FormatNumber(float inNumber)
{
    // Negative zero reads as 0.
    const float number = inNumber == 0.0f ? 0.0f : inNumber;
    return FloatText::Fixed(number);
}
