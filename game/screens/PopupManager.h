#pragma once

#include <glm/vec2.hpp>

#include "UIPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

#include <functional>
#include <string>

class SimpleLocalizedText;
class SimpleLocalizedTextDisplay;

// The scene's confirmation popup: a title, a description, a confirm (tick) and a return (cross) button, and a
// dismiss control. One popup at a time and no queue: a request while one is shown or closing is dropped. One
// manager per scene, reached through Instance; a second one removes itself.
class PopupManager : public Component
{
public:
    // Seconds of real time from the start of the closing fade to the end of the closing.
    static constexpr float ANIMATION_FADEOUT_DURATION = 0.5f;

    using PopupAction = std::function<void()>;

    // What the editor wires: the popup's canvas, panel, buttons, texts and button labels.
    struct Parts
    {
        GameObject* PopupCanvas = nullptr;
        UIPanel* PanelPopup = nullptr;
        Button* ButtonDismiss = nullptr;
        Button* ButtonConfirm = nullptr;
        Button* ButtonReturn = nullptr;
        TextLabel* Title = nullptr;
        TextLabel* Description = nullptr;
        SimpleLocalizedTextDisplay* ConfirmTextDisplay = nullptr;
        SimpleLocalizedTextDisplay* ReturnTextDisplay = nullptr;
    };

    static PopupManager* Instance() { return _instance.Get(); }
    // From the moment a popup is shown until its closing has finished; process-wide.
    static bool IsActive() { return _isActive; }

    // Shows a popup with texts the caller has localized already. Without a live manager the tick action runs
    // at once and nothing is shown. Actions and button texts may be empty; the buttons then show the texts
    // they were given in the editor.
    static void PopupConfirmation(const std::string& inTitle, const std::string& inDescription,
                                  PopupAction inTickAction, PopupAction inCrossAction,
                                  const SimpleLocalizedText* inConfirmText = nullptr,
                                  const SimpleLocalizedText* inReturnText = nullptr);

    // Tells something and asks nothing: one button, centred, that closes the popup (with inCloseText, or the
    // return button's own text). Dropped while another popup is shown; without a live manager nothing shows.
    static void PopupNotice(const std::string& inTitle, const std::string& inDescription,
                            const SimpleLocalizedText* inCloseText = nullptr);

    // Adds click listeners to the two buttons, after the ones they have: with inClosePopupWhenDone the
    // closing step on both, then each given action on its button. An action runs at most once for each popup
    // shown, however often its button is tapped while the popup closes.
    void AssignButtonActions(PopupAction inRightAction, PopupAction inLeftAction, bool inClosePopupWhenDone);

    // Set up before the object is created (template code), as the editor would.
    void SetParts(const Parts& inParts);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdatePopupText(const std::string& inTitle, const std::string& inDescription);
    void ClearPopupListeners();
    // Runs a caller's action if this popup has not been answered yet.
    void Answer(const PopupAction& inAction);
    // The closing step: fades the popup out at once and ends the closing after ANIMATION_FADEOUT_DURATION.
    void ClosePopup();
    void ClosePopupConfirmation();

    static inline Handle<PopupManager> _instance;
    static inline bool _isActive = false;

    Handle<GameObject> _popupCanvas;
    Handle<UIPanel> _panelPopup;
    Handle<Button> _buttonDismiss;
    Handle<Button> _buttonConfirm;
    Handle<Button> _buttonReturn;
    Handle<TextLabel> _title;
    Handle<TextLabel> _description;
    Handle<SimpleLocalizedTextDisplay> _confirmTextDisplay;
    Handle<SimpleLocalizedTextDisplay> _returnTextDisplay;
    Handle<Animator> _panelPopupAnimator;

    // Where the two buttons sit when the popup asks; a notice centres the return button alone.
    glm::vec2 _returnPosition{0.0f, 0.0f};
    glm::vec2 _confirmPosition{0.0f, 0.0f};
    const SimpleLocalizedText* _defaultConfirmText = nullptr;
    const SimpleLocalizedText* _defaultReturnText = nullptr;
    bool _popupInTransition = false;
    // This manager set IsActive and has not cleared it yet.
    bool _holdsActive = false;
    // No caller action has run for the popup on show, and no second tap has come during its closing.
    bool _answerPending = false;
};
