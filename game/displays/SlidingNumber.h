#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/TextLabel.h"

#include <string>

// A number label that slides, on real time, from the value shown to a new one: a slide takes
// 1 / _animationTime seconds whatever its distance, and a new target mid-slide starts a new slide from
// where the number stands.
class SlidingNumber : public Component
{
public:
    void SetNumber(float inValue);
    void AddToNumber(float inValue);
    // Written in front of the number.
    void SetAdditionalCharacter(std::string inText) { _addtionalCharacter = std::move(inText); }

    float CurrentNumber() const { return _currentNumber; }
    float DesiredNumber() const { return _desiredNumber; }

    // Set up before the object is created (template code), as the editor would.
    void SetAnimationTime(float inAnimationTime) { _animationTime = inAnimationTime; }
    void SetWholeNumbers(bool inWholeNumbers) { _wholeNumbers = inWholeNumbers; }

    // The number in the general format: no trailing zeros, no decimal point for a whole value (12.5, 100).
    static std::string FormatNumber(float inNumber);

protected:
    void Awake() override;
    void Update() override;

private:
    std::string _addtionalCharacter;
    float _animationTime = 1.5f;
    bool _wholeNumbers = false;
    Handle<TextLabel> _text;
    float _desiredNumber = 0.0f;
    float _initialNumber = 0.0f;
    float _currentNumber = 0.0f;
};
