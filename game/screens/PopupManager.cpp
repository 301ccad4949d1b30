/*
 * Shows one confirmation or notice at a time in a shared popup. PopupConfirmation opens the panel,
 * sets the texts and replaces the button listeners; PopupNotice builds on it and then leaves a
 * single answer button. A tap runs ClosePopup, which starts the fade-out, and then Answer, which
 * runs the chosen action without waiting for the fade; ClosePopupConfirmation closes the panel
 * afterwards. The shared _isActive drops new requests until then, _popupInTransition marks the
 * fade, and _answerPending limits a popup to one answer.
 */
#include "PopupManager.h"

#include "engine/ui/RectTransform.h"

#include "engine/core/Scene.h"
#include "game/common/Constants.h"
#include "game/common/DebugUtils.h"
#include "game/common/DelayUtils.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/localization/SimpleLocalizedTextDisplay.h"

void PopupManager::SetParts(const Parts& inParts)
{
    _popupCanvas = inParts.PopupCanvas;
    _panelPopup = inParts.PanelPopup;
    _buttonDismiss = inParts.ButtonDismiss;
    _buttonConfirm = inParts.ButtonConfirm;
    _buttonReturn = inParts.ButtonReturn;
    _title = inParts.Title;
    _description = inParts.Description;
    _confirmTextDisplay = inParts.ConfirmTextDisplay;
    _returnTextDisplay = inParts.ReturnTextDisplay;
}

void PopupManager::Awake()
{
    if (!_instance)
    {
        _instance = this;
    }
    else if (_instance.Get() != this)
    {
        GetScene().Destroy(&GetGameObject());
    }
    DebugUtils::CheckAssign(_popupCanvas, "_popupCanvas");
    DebugUtils::CheckAssign(_panelPopup, "_panelPopup");
    DebugUtils::CheckAssign(_buttonDismiss, "_buttonDismiss");
    DebugUtils::CheckAssign(_buttonConfirm, "_buttonConfirm");
    DebugUtils::CheckAssign(_buttonReturn, "_buttonReturn");
    DebugUtils::CheckAssign(_title, "_title");
    DebugUtils::CheckAssign(_description, "_description");
    DebugUtils::CheckAssign(_confirmTextDisplay, "_confirmTextDisplay");
    DebugUtils::CheckAssign(_returnTextDisplay, "_returnTextDisplay");
    if (_panelPopup)
    {
        _panelPopupAnimator = _panelPopup->GetGameObject().GetComponent<Animator>();
    }
}

void PopupManager::Start()
{
    if (_popupCanvas)
    {
        _popupCanvas->SetActive(true);
    }
    if (_confirmTextDisplay)
    {
        // Kept because callers may replace these texts; a later popup without its own gets the
        // default back.
        _defaultConfirmText = _confirmTextDisplay->OriginalLocalizedText();
    }
    if (_returnTextDisplay)
    {
        _defaultReturnText = _returnTextDisplay->OriginalLocalizedText();
    }
    if (_buttonDismiss)
    {
        _buttonDismiss->OnClick.AddListener(this, &PopupManager::ClosePopup);
    }
    if (_buttonReturn && _buttonConfirm)
    {
        // The laid-out places: PopupNotice moves the return button away and PopupConfirmation puts
        // it back. Both buttons need a RectTransform.
        _returnPosition = _buttonReturn->GetGameObject().GetComponent<RectTransform>()->AnchoredPosition;
        _confirmPosition = _buttonConfirm->GetGameObject().GetComponent<RectTransform>()->AnchoredPosition;
    }
}

void PopupManager::OnDestroy()
{
    if (_instance.Get() == this)
    {
        _instance = nullptr;
    }
    // A scene that ends while its popup is shown or closing must not leave every later popup dropped.
    if (_holdsActive)
    {
        _isActive = false;
        _holdsActive = false;
    }
}

void PopupManager::PopupConfirmation(const std::string& inTitle, const std::string& inDescription,
                                     PopupAction inTickAction, PopupAction inCrossAction,
                                     const SimpleLocalizedText* inConfirmText,
                                     const SimpleLocalizedText* inReturnText)
{
    PopupManager* manager = Instance();
    if (manager == nullptr)
    {
        // With no popup to ask through, the tick action runs at once as if confirmed, and the
        // cross action is dropped.
        if (inTickAction)
        {
            inTickAction();
        }
        return;
    }
    // A request during a shown or closing popup is dropped with both its actions, even one made
    // from inside an answer, since the flag falls after the fade.
    if (_isActive)
    {
        return;
    }
    if (manager->_panelPopup && !manager->_panelPopup->Opened())
    {
        manager->_panelPopup->OnOpened();
    }
    manager->UpdatePopupText(inTitle, inDescription);
    // Without this the previous popup's action would come first and use up the one answer.
    manager->ClearPopupListeners();
    if (manager->_buttonReturn && manager->_buttonConfirm)
    {
        // Undoes what an earlier PopupNotice did to the two buttons.
        manager->_buttonConfirm->GetGameObject().SetActive(true);
        manager->_buttonReturn->GetGameObject().GetComponent<RectTransform>()->AnchoredPosition =
            manager->_returnPosition;
    }
    manager->_answerPending = true;
    manager->AssignButtonActions(std::move(inTickAction), std::move(inCrossAction), true);
    if (manager->_confirmTextDisplay)
    {
        manager->_confirmTextDisplay->SetDisplayedText(
            inConfirmText != nullptr ? inConfirmText : manager->_defaultConfirmText);
    }
    if (manager->_returnTextDisplay)
    {
        manager->_returnTextDisplay->SetDisplayedText(inReturnText != nullptr ? inReturnText
                                                                              : manager->_defaultReturnText);
    }
    _isActive = true;
    // Tells OnDestroy that this manager set the shared flag and has to clear it.
    manager->_holdsActive = true;
}

void PopupManager::PopupNotice(const std::string& inTitle, const std::string& inDescription,
                              const SimpleLocalizedText* inCloseText)
{
    PopupManager* manager = Instance();
    // The flag is checked here too: PopupConfirmation would just return, and the lines below would
    // then rearrange the popup on show.
    if (manager == nullptr || _isActive)
    {
        return;
    }
    PopupConfirmation(inTitle, inDescription, nullptr, nullptr, nullptr, inCloseText);
    if (manager->_buttonReturn && manager->_buttonConfirm)
    {
        manager->_buttonConfirm->GetGameObject().SetActive(false);
        // Midway between the two places: with x at -100 and 100 the button lands at 0.
        manager->_buttonReturn->GetGameObject().GetComponent<RectTransform>()->AnchoredPosition =
            (manager->_returnPosition + manager->_confirmPosition) * 0.5f;
    }
}

// Right is the confirm button and left the return button. Listeners are added, not replaced, so
// the caller clears the old ones first. With inClosePopupWhenDone set, a null action leaves its
// button just closing the popup.
void PopupManager::AssignButtonActions(PopupAction inRightAction, PopupAction inLeftAction,
                                       bool inClosePopupWhenDone)
{
    if (!_buttonConfirm || !_buttonReturn)
    {
        return;
    }
    if (inClosePopupWhenDone)
    {
        // ClosePopup goes in ahead of Answer and counts on listeners running in that order. If the
        // player dismisses the popup and then taps confirm during the fade, ClosePopup clears
        // _answerPending first, so Answer finds nothing to do.
        _buttonConfirm->OnClick.AddListener(this, &PopupManager::ClosePopup);
        _buttonReturn->OnClick.AddListener(this, &PopupManager::ClosePopup);
    }
    if (inRightAction)
    {
        _buttonConfirm->OnClick.AddListener([this, inRightAction] { Answer(inRightAction); });
    }
    if (inLeftAction)
    {
        _buttonReturn->OnClick.AddListener([this, inLeftAction] { Answer(inLeftAction); });
    }
}

void PopupManager::UpdatePopupText(const std::string& inTitle, const std::string& inDescription)
{
    if (_title)
    {
        _title->SetText(inTitle);
    }
    if (_description)
    {
        _description->SetText(inDescription);
    }
}

// The dismiss button keeps its listener, which Start adds once.
void PopupManager::ClearPopupListeners()
{
    if (_buttonConfirm)
    {
        _buttonConfirm->OnClick.RemoveAllListeners();
    }
    if (_buttonReturn)
    {
        _buttonReturn->OnClick.RemoveAllListeners();
    }
}

void PopupManager::Answer(const PopupAction& inAction)
{
    if (!_answerPending)
    {
        return;
    }
    // Cleared before the action, so an action that leads back here cannot answer a second time.
    _answerPending = false;
    inAction();
}

void PopupManager::ClosePopup()
{
    if (_popupInTransition)
    {
        // A tap during the fade answers nothing: the popup has been answered or dismissed already.
        _answerPending = false;
        return;
    }
    _popupInTransition = true;
    if (_panelPopupAnimator)
    {
        _panelPopupAnimator->Play(Constants::ANIMATOR_FADEOUT);
    }
    StartRoutine(
        DelayUtils::DelayedAction([this] { ClosePopupConfirmation(); }, ANIMATION_FADEOUT_DURATION, true));
}

void PopupManager::ClosePopupConfirmation()
{
    _popupInTransition = false;
    if (_panelPopup && _panelPopup->Opened())
    {
        _panelPopup->OnClosed();
    }
    _isActive = false;
    _holdsActive = false;
}
