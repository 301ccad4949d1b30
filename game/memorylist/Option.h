#pragma once

#include "game/localization/TextDisplay.h"

#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <string>

class DisplaySettings;
class WordPool;

// One answer option: its word, whether the word was shown, and whether the player picked it. Once the answer
// is confirmed the option is locked, so the picks that are scored are the ones that were recorded.
class Option : public TextDisplay
{
public:
    const std::string& OptionName() const { return _optionName; }
    bool IsCorrect() const { return _isCorrect; }
    bool IsSelected() const { return _isSelected; }
    bool IsLocked() const { return _isLocked; }

    // Sets the word; nothing is shown yet.
    void SetOptionName(const std::string& inNewName) { _optionName = inNewName; }
    void CheckIsCorrect(const WordPool& inMemoryListToCheck);
    // Shows the word, with the cheat-mode suffix when cheats are on.
    void UpdateName();
    // Ignored once locked.
    void Select(bool inIsSelected);
    // Raised when a pick or an unpick changed IsSelected.
    Action OnSelectionChanged;
    void Lock() { _isLocked = true; }

    // Set up before the object is created (template code), as the editor would.
    void SetDisplaySettings(const DisplaySettings* inDisplaySettings)
    {
        _displaySettings = inDisplaySettings;
    }

protected:
    void Awake() override;

private:
    std::string _optionName = "New Option";
    bool _isCorrect = false;
    bool _isSelected = false;
    bool _isLocked = false;
    const DisplaySettings* _displaySettings = nullptr;
};
