#pragma once

#include "game/localization/TextDisplay.h"

#include <string>

class SimpleLocalizedText;

// Elapsed game time on its label, which stops while the game is paused: seconds with two decimals and the
// localized unit ("2.50 s"), or minutes and seconds with _prettyDisplay ("1:05").
class Stopwatch : public TextDisplay
{
public:
    // From 0, also when already running.
    void StartTimer();
    // Stopped at 0.
    void ResetTimer();
    // Stops and gives the time; the label keeps showing it.
    float StopTimer();

    float TimeTicked() const { return _timeTicked; }
    bool CanTick() const { return _canTick; }

    // Set up before the object is created (template code), as the editor would.
    void SetSecondText(const SimpleLocalizedText* inSecondText) { _secondText = inSecondText; }
    void SetPrettyDisplay(bool inPrettyDisplay) { _prettyDisplay = inPrettyDisplay; }

    // The label's text for a time.
    std::string TextFor(float inSeconds) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void UpdateText();

    float _timeTicked = 0.0f;
    const SimpleLocalizedText* _secondText = nullptr;
    bool _prettyDisplay = false;
    bool _canTick = false;
};
