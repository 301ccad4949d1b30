/*
 * Builds the strip of level buttons and carries each press through to a choice or a purchase.
 * Start loads the stored flags, creates the buttons and selects the first level. A press enters
 * ChooseLevel, which selects an unlocked level or opens a popup whose confirmation leads through
 * TryBuyLevel to BuyLevel or ReportShortage. Choices, purchases and resets that lock the current
 * level all end in SelectLevel, which keeps the marks, the round manager and the size label in
 * step.
 */
#include "MatchingLevelSelector.h"

#include "MatchingGridSize.h"
#include "MatchingLevel.h"
#include "MatchingLevelContainer.h"
#include "MatchingLevelDisplay.h"
#include "MatchingManager.h"

#include "game/common/DebugUtils.h"
#include "game/common/UIGradientColorContainer.h"
#include "game/common/UIGradientColorDisplay.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/profile/GameData.h"
#include "game/screens/NotificationManager.h"
#include "game/screens/PopupManager.h"

#include "engine/core/Scene.h"

#include <algorithm>

namespace
{
std::string Localized(const SimpleLocalizedText* inText)
{
    // A text that was not assigned becomes an empty string, so the popup can still be put
    // together.
    return inText != nullptr ? inText->GetLocalizedString() : std::string();
}
} // namespace

void MatchingLevelSelector::SetParts(const Parts& inParts)
{
    _matchingManager = inParts.Manager;
    _matchingLevelContainer = inParts.Levels;
    _container = inParts.Container;
    _levelButtonTemplate = inParts.LevelButtonTemplate;
    _matchingGridSize = inParts.GridSizeLabel;
    _uiGradientColorContainer = inParts.Gradients;
    _unlockLevelText = inParts.UnlockLevelText;
    _unlockingThisLevelText = inParts.UnlockingThisLevelText;
    _diamondsText = inParts.DiamondsText;
    _doYouWishToContinueText = inParts.DoYouWishToContinueText;
    _notEnoughDiamondsNotificaiton = inParts.NotEnoughDiamondsNotificaiton;
}

void MatchingLevelSelector::SetMatchingManager(MatchingManager* inManager)
{
    _matchingManager = inManager;
}

void MatchingLevelSelector::Awake()
{
    DebugUtils::CheckAssign(_matchingManager, "_matchingManager");
    DebugUtils::CheckAssign(_matchingLevelContainer, "_matchingLevelContainer");
    DebugUtils::CheckAssign(_container, "_container");
    DebugUtils::CheckAssign(static_cast<bool>(_levelButtonTemplate), "_levelButtonTemplate");
    DebugUtils::CheckAssign(_matchingGridSize, "_matchingGridSize");
    DebugUtils::CheckAssign(_uiGradientColorContainer, "_uiGradientColorContainer");
    DebugUtils::CheckAssign(_unlockLevelText, "_unlockLevelText");
    DebugUtils::CheckAssign(_unlockingThisLevelText, "_unlockingThisLevelText");
    DebugUtils::CheckAssign(_diamondsText, "_diamondsText");
    DebugUtils::CheckAssign(_doYouWishToContinueText, "_doYouWishToContinueText");
    DebugUtils::CheckAssign(_notEnoughDiamondsNotificaiton, "_notEnoughDiamondsNotificaiton");
}

void MatchingLevelSelector::Start()
{
    if (_matchingLevelContainer == nullptr)
    {
        return;
    }
    // The flags must be loaded before the buttons are made, because CreateLevelButtons sets each
    // lock from Unlocked.
    _matchingLevelContainer->Load();
    CreateLevelButtons();
    if (!_matchingLevelContainer->MatchingLevels.empty())
    {
        // Selection follows button creation, since SelectLevel can only mark displays already in
        // _levelDisplays.
        SelectLevel(_matchingLevelContainer->MatchingLevels.front());
    }
    // Subscribing happens only past the null check above, which is why ShowResetLevels uses the
    // container without testing it.
    GameData::OnProgressReset.AddListener(this, &MatchingLevelSelector::ShowResetLevels);
}

void MatchingLevelSelector::OnDestroy()
{
    GameData::OnProgressReset.RemoveListener(this, &MatchingLevelSelector::ShowResetLevels);
}

void MatchingLevelSelector::ShowResetLevels()
{
    // Reloading comes first: the locks and the selection below are both judged by the refreshed
    // flags.
    _matchingLevelContainer->Load();
    for (const auto& display : _levelDisplays)
    {
        if (display && display->GetMatchingLevel() != nullptr)
        {
            display->Lock(!display->GetMatchingLevel()->Unlocked);
        }
    }
    const auto& levels = _matchingLevelContainer->MatchingLevels;
    // A current level that is still unlocked stays chosen; one that the reset locked gives way to
    // the first in the list.
    if (_currentMatchingLevel != nullptr && !_currentMatchingLevel->Unlocked && !levels.empty())
    {
        SelectLevel(levels.front());
    }
}

int MatchingLevelSelector::GetMatchingLevel(const MatchingLevel* inLevel) const
{
    if (_matchingLevelContainer == nullptr)
    {
        return 0;
    }
    const auto& levels = _matchingLevelContainer->MatchingLevels;
    const auto it = std::find(levels.begin(), levels.end(), inLevel);
    // The third entry has index 2 and gives 3. A level listed twice gets the number of its first
    // place.
    return it == levels.end() ? 0 : static_cast<int>(it - levels.begin()) + 1;
}

void MatchingLevelSelector::CreateLevelButtons()
{
    if (!_levelButtonTemplate)
    {
        return;
    }
    for (MatchingLevel* level : _matchingLevelContainer->MatchingLevels)
    {
        GameObject* button = GetScene().Instantiate(_levelButtonTemplate, _container.Get());
        MatchingLevelDisplay* display =
            button != nullptr ? button->GetComponent<MatchingLevelDisplay>() : nullptr;
        // The button has already been instantiated here, so for a null level it stays in the strip
        // without a size, a click action or a place in _levelDisplays.
        if (display == nullptr || level == nullptr)
        {
            continue;
        }
        if (display->UIGradientDisplay() != nullptr && _uiGradientColorContainer != nullptr)
        {
            display->UIGradientDisplay()->SetNewColors(_uiGradientColorContainer->GetRandomGradientColor());
        }
        display->SetMatchingLevel(level);
        display->Lock(!level->Unlocked);
        _levelDisplays.emplace_back(display);
        // The display finds its button in Awake, so this relies on Awake having run by the time
        // Instantiate returns.
        if (Button* clickable = display->GetButton())
        {
            const Handle<MatchingLevelDisplay> handle(display);
            clickable->OnClick.AddListener([this, level, handle] { ChooseLevel(level, handle.Get()); });
        }
    }
}

void MatchingLevelSelector::ChooseLevel(MatchingLevel* inLevel, MatchingLevelDisplay* inDisplay)
{
    if (inLevel->Unlocked)
    {
        SelectLevel(inLevel);
        return;
    }
    // The answer arrives later, when the selector or the button may be gone. Handles let the
    // callback test for that instead of calling into a destroyed object.
    const Handle<MatchingLevelSelector> self(this);
    const Handle<MatchingLevelDisplay> display(inDisplay);
    PopupManager::PopupConfirmation(
        PurchaseTitle(*inLevel), PurchaseDescription(*inLevel),
        [self, inLevel, display]
        {
            if (self)
            {
                self->TryBuyLevel(inLevel, display.Get());
            }
        },
        nullptr);
}

std::string MatchingLevelSelector::PurchaseTitle(const MatchingLevel& inLevel) const
{
    // With "Unlock" as the localized text, a 3x2 level in second place gives "Unlock 2 (3x2)".
    return Localized(_unlockLevelText) + " " + std::to_string(GetMatchingLevel(&inLevel)) + " (" +
           inLevel.GridSizeText() + ")";
}

std::string MatchingLevelSelector::PurchaseDescription(const MatchingLevel& inLevel) const
{
    // No space is added around the price, so the texts on either side must bring their own. A 3x2
    // level shows 60.
    return Localized(_unlockingThisLevelText) + std::to_string(inLevel.MoneyToUnlock()) +
           Localized(_diamondsText) + ", " + Localized(_doYouWishToContinueText);
}

void MatchingLevelSelector::TryBuyLevel(MatchingLevel* inLevel, MatchingLevelDisplay* inDisplay)
{
    // The balance is judged when the player confirms, not when the popup opened.
    if (inLevel->Unlocked)
    {
        // A level that became unlocked while the popup was open is selected without being charged
        // for.
        SelectLevel(inLevel);
    }
    else if (GameData::HasEnoughMoneyAfterReduction(inLevel->MoneyToUnlock()))
    {
        BuyLevel(inLevel, inDisplay);
    }
    else
    {
        ReportShortage();
    }
}

void MatchingLevelSelector::BuyLevel(MatchingLevel* inLevel, MatchingLevelDisplay* inDisplay)
{
    // One write of the progress file holds both the diamonds paid and the level unlocked: a crash can keep
    // neither or both, never the payment without the level.
    MatchingLevelContainer* container = _matchingLevelContainer;
    GameData::SaveOnce(
        [inLevel, container]
        {
            GameData::MinusMoney(inLevel->MoneyToUnlock());
            // The unlock must precede Save, which collects the flags from the levels as they stand
            // at that moment.
            inLevel->Lock(false);
            if (container != nullptr)
            {
                container->Save();
            }
        });
    // The purchase does not depend on the button; without one, only the lock image update is
    // skipped.
    if (inDisplay != nullptr)
    {
        inDisplay->Lock(false);
    }
    // A bought level is also chosen, so listeners hear _onLevelSelected before _onLevelUnlocked.
    SelectLevel(inLevel);
    _onLevelUnlocked.Invoke();
}

void MatchingLevelSelector::ReportShortage()
{
    // The event fires even when there is no notification manager or message to show.
    _onNotEnoughMoney.Invoke();
    if (NotificationManager* notifications = NotificationManager::Instance();
        notifications != nullptr && _notEnoughDiamondsNotificaiton != nullptr)
    {
        notifications->EnqueueMessage(_notEnoughDiamondsNotificaiton, false, true);
    }
}

void MatchingLevelSelector::SelectLevel(MatchingLevel* inLevel)
{
    // Set before the event at the end, so listeners that ask for CurrentMatchingLevel get the new
    // level.
    _currentMatchingLevel = inLevel;
    for (const auto& display : _levelDisplays)
    {
        if (display)
        {
            // Every display is visited, which clears the previous mark in the same pass that sets
            // the new one.
            display->ShowSelected(display->GetMatchingLevel() == inLevel);
        }
    }
    if (_matchingManager)
    {
        // The manager only stores these values here; a board is built from them when it is next
        // displayed.
        _matchingManager->SetTargetGridSize(inLevel->GridSize, inLevel->NumOfCardsToMatch());
    }
    if (_matchingGridSize)
    {
        _matchingGridSize->SetDisplayedText(inLevel->GridSize);
    }
    // Choosing the current level again also fires this event.
    _onLevelSelected.Invoke();
}
