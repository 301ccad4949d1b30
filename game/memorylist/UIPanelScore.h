#pragma once

#include "game/screens/UIPanel.h"

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

#include "game/common/Constants.h"

#include <map>
#include <string>

class DisplaySettings;

// The score panel of every task. It can be dismissed one second after opening; after a memory list answer it
// types in the answer's false words a little later. Closing raises the close event of the task whose round
// opened it (SetClosingTask).
class UIPanelScore : public UIPanel
{
public:
    static constexpr const char* FALSEWORDS_FADEIN = "FadeFalseWordsIn";
    static constexpr float DELAY_BEFORE_DISMISSABLE = 1.0f;

    // The task, by its name (TaskModule::Name), whose close event the panel raises when it closes.
    void SetClosingTask(std::string inTask) { _closingTask = std::move(inTask); }
    const std::string& ClosingTask() const { return _closingTask; }
    // True: closing raises the matching task's event; false: the memory list's.
    void SetCloseMode(bool inMatching)
    {
        SetClosingTask(inMatching ? Constants::TASK_MATCHING : Constants::TASK_MEMORYLIST);
    }
    void OnOpenedScore(bool inShowFalseWords);
    void ShowFalseWords();
    // Closes the panel towards Home: OnLeft is raised instead of the close mode's event, so no next round
    // starts.
    void LeaveToHome();
    void OnClosed() override;

    const std::string& CombinedFalseWords() const { return _combinedFalseWords; }
    // Raised when the panel closes with the task's round, not towards Home.
    SceneEvent<>& OnClosedFor(const std::string& inTask) { return _onClosedFor[inTask]; }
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
    std::map<std::string, SceneEvent<>> _onClosedFor;
    SceneEvent<> _onLeft;
    std::string _combinedFalseWords;
    std::string _closingTask = Constants::TASK_MEMORYLIST;
    bool _leaving = false;
};
