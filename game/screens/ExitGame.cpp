/*
 * Asks for confirmation before the game quits, on a click of the exit button or on the back input
 * while the menu panel is open. Both ways meet in TryExitGame. SetParts has to come before Start,
 * which adds the click listener only to a button that is already set.
 */
#include "ExitGame.h"

#include "PopupManager.h"

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "game/common/DebugUtils.h"
#include "game/localization/SimpleLocalizedText.h"

void ExitGame::SetParts(const Parts& inParts)
{
    _exitGameButton = inParts.ExitGameButton;
    _menuPanel = inParts.MenuPanel;
    _titleText = inParts.TitleText;
    _descriptionText = inParts.DescriptionText;
    _gameModeSelectorButtons.assign(inParts.GameModeSelectorButtons.begin(),
                                    inParts.GameModeSelectorButtons.end());
}

void ExitGame::Awake()
{
    DebugUtils::CheckAssign(_menuPanel, "_menuPanel");
    DebugUtils::CheckAssign(_exitGameButton, "_exitGameButton");
}

void ExitGame::Start()
{
    if (_exitGameButton)
    {
        _exitGameButton->OnClick.AddListener(this, &ExitGame::TryExitGame);
    }
}

void ExitGame::Update()
{
    // While a mode button has the focus, the back input does not ask to quit.
    if (_menuPanel && _menuPanel->Opened() && !AnyModeFocused() && Input::BackPressedThisFrame())
    {
        TryExitGame();
    }
}

bool ExitGame::AnyModeFocused() const
{
    for (const Handle<GameModeSelectorButton>& button : _gameModeSelectorButtons)
    {
        if (button && button->Focused())
        {
            return true;
        }
    }
    return false;
}

void ExitGame::TryExitGame()
{
    // Quitting is left to the popup's callback, so this call alone ends nothing. A text that is
    // not set is passed as empty.
    PopupManager::PopupConfirmation(
        _titleText != nullptr ? _titleText->GetLocalizedString() : "",
        _descriptionText != nullptr ? _descriptionText->GetLocalizedString() : "",
        [] { Application::Quit(); }, nullptr);
}
