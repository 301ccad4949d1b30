#pragma once

#include "PlayerMoney.h"

class SimpleLocalizedText;

// The highscore behind its localized prefix ("Highscore: 40"), sliding when the label has a sliding number.
// It refreshes when the diamonds change, as the diamond display does. The prefix follows a language change at
// the next refresh.
class PlayerHighscore : public PlayerMoney
{
public:
    void UpdateDisplayedData() override;
    int GetDataNumber() override;

    // Set up before the object is created (template code), as the editor would.
    void SetHighscoreText(const SimpleLocalizedText* inHighscoreText) { _highscoreText = inHighscoreText; }

protected:
    void Awake() override;

private:
    std::string Prefix() const;

    const SimpleLocalizedText* _highscoreText = nullptr;
};
