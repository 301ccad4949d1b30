#pragma once

#include "SlidingNumber.h"

#include "game/localization/AbstractPlayerDataText.h"

#include "engine/core/Handle.h"

class SimpleLocalizedText;

// The highscore behind its localized prefix ("Highscore: 40"), sliding when the label has a sliding number.
// The prefix follows a language change at the next refresh.
class PlayerHighscore : public AbstractPlayerDataText
{
public:
    void Subscribe() override;
    void UpdateDisplayedData() override;
    virtual int GetDataNumber();

    // Set up before the object is created (template code), as the editor would.
    void SetHighscoreText(const SimpleLocalizedText* inHighscoreText) { _highscoreText = inHighscoreText; }

protected:
    void Awake() override;

private:
    std::string Prefix() const;

    Handle<SlidingNumber> _slidingNumber;
    const SimpleLocalizedText* _highscoreText = nullptr;
};
