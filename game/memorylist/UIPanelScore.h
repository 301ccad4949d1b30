#pragma once

#include "game/screens/UIPanel.h"

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

#include <string>

class DisplaySettings;

// The score panel of both tasks. It can be dismissed one second after opening; in memory list mode it types
// in the false words of the answer a little later. Closing raises the event of its close mode.
class UIPanelScore : public UIPanel
{
public:
    static constexpr const char* FALSEWORDS_FADEIN = "FadeFalseWordsIn";
    static constexpr float DELAY_BEFORE_DISMISSABLE = 1.0f;

    // True: closing raises the matching task's event; false: the memory list's.
    void SetCloseMode(bool inMatching) { _useMatchingCloseMode = inMatching; }
    bool UsesMatchingCloseMode() const { return _useMatchingCloseMode; }
    void OnOpenedScore(bool inShowFalseWords);
    void ShowFalseWords();
    // Closes the panel towards Home: OnLeft is raised instead of the close mode's event, so no next round
    // starts.
    void LeaveToHome();
    void OnClosed() override;

    const std::string& CombinedFalseWords() const { return _combinedFalseWords; }
    SceneEvent<>& OnMatchingClosed() { return _onMatchingClosed; }
    SceneEvent<>& OnMemoryListClosed() { return _onMemoryListClosed; }
    SceneEvent<>& OnLeft() { return _onLeft; }

    // Set up before the object is created (template code), as the editor would.
    void SetDisplaySettings(const DisplaySettings* inDisplaySettings)
    {
        _displaySettings = inDisplaySettings;
    }
    void SetFalseWordsLabel(TextLabel* inFalseWords) { _falseWords = inFalseWords; }
    void SetDismissButton(Button* inDismissButton) { _dismissButton = inDismissButton; }
    // Optional: a button that leaves towards Home, usable from the same moment as the dismiss button.
    void SetHomeButton(Button* inHomeButton) { _homeButton = inHomeButton; }

protected:
    void Awake() override;

private:
    const DisplaySettings* _displaySettings = nullptr;
    Handle<TextLabel> _falseWords;
    Handle<Button> _dismissButton;
    Handle<Button> _homeButton;
    SceneEvent<> _onMatchingClosed;
    SceneEvent<> _onMemoryListClosed;
    SceneEvent<> _onLeft;
    std::string _combinedFalseWords;
    bool _useMatchingCloseMode = false;
    bool _leaving = false;
};
