/*
 * Asks for confirmation when its button is tapped and fires _onClick once the player agrees.
 * AskToReturn leads to Return through the popup; calling Return directly skips the question.
 */
#include "GameReturnButton.h"

#include "PopupManager.h"

#include "engine/core/GameObject.h"
#include "game/common/DebugUtils.h"
#include "game/localization/SimpleLocalizedText.h"

void GameReturnButton::SetTexts(const SimpleLocalizedText* inTitleText,
                                const SimpleLocalizedText* inDescriptionText)
{
    _titleText = inTitleText;
    _descriptionText = inDescriptionText;
}

void GameReturnButton::Awake()
{
    _button = GetGameObject().GetComponent<Button>();
    DebugUtils::CheckAssign(_titleText, "_titleText");
    DebugUtils::CheckAssign(_descriptionText, "_descriptionText");
}

void GameReturnButton::Start()
{
    if (_button)
    {
        _button->OnClick.AddListener(this, &GameReturnButton::AskToReturn);
    }
}

void GameReturnButton::AskToReturn()
{
    // A missing text becomes an empty string, and the null cross action means declining just
    // closes the popup.
    PopupManager::PopupConfirmation(
        _titleText != nullptr ? _titleText->GetLocalizedString() : "",
        _descriptionText != nullptr ? _descriptionText->GetLocalizedString() : "",
        [self = Handle<GameReturnButton>(this)]
        {
            // The popup may be answered after this button is gone; the handle then reads empty and
            // nothing fires.
            if (self)
            {
                self->Return();
            }
        },
        nullptr);
}

void GameReturnButton::Return()
{
    _onClick.Invoke();
}
