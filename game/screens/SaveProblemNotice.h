#pragma once

#include "UIPanel.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

// Tells the player, over the whole screen, that the data folder cannot be written, so nothing of this session
// will be kept, and names the folder. The game goes on with what it loaded. "Try again" checks the folder
// again and closes the notice once it can be written; the other button closes it for the rest of the
// process, so the next scene does not ask again.
class SaveProblemNotice : public Component
{
public:
    struct Parts
    {
        UIPanel* Panel = nullptr;
        TextLabel* FolderPath = nullptr;
        Button* TryAgain = nullptr;
        Button* Continue = nullptr;
    };

    bool Shown() const { return _panel && _panel->Opened(); }

    // Set up before the object is created (template code), as the editor would.
    void SetParts(const Parts& inParts);

protected:
    void Awake() override;
    void Start() override;

private:
    void TryAgain();
    void Dismiss();

    // Process-wide: the player has chosen to go on without saving.
    static inline bool _dismissed = false;

    Handle<UIPanel> _panel;
    Handle<TextLabel> _folderPath;
    Handle<Button> _tryAgain;
    Handle<Button> _continue;
};
