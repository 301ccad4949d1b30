#pragma once

#include "GameModeSelectorButton.h"
#include "UIPanel.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

#include <vector>

class SimpleLocalizedText;

// Quits the app after a confirmation popup, from its button or from the back key (Escape on the desktop). The
// back key counts only while the menu panel is open and no game mode button is focused.
class ExitGame : public Component
{
public:
    // Set up before the object is created (template code), as the editor would.
    struct Parts
    {
        Button* ExitGameButton = nullptr;
        UIPanel* MenuPanel = nullptr;
        const SimpleLocalizedText* TitleText = nullptr;
        const SimpleLocalizedText* DescriptionText = nullptr;
        std::vector<GameModeSelectorButton*> GameModeSelectorButtons;
    };
    void SetParts(const Parts& inParts);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void TryExitGame();
    bool AnyModeFocused() const;

    Handle<Button> _exitGameButton;
    Handle<UIPanel> _menuPanel;
    const SimpleLocalizedText* _titleText = nullptr;
    const SimpleLocalizedText* _descriptionText = nullptr;
    std::vector<Handle<GameModeSelectorButton>> _gameModeSelectorButtons;
};
