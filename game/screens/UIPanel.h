#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "game/common/ObjectAnimator.h"

// A group of UI elements that fades in and out as a whole and takes input only while it is open. It counts
// as closed at creation, whatever it looks like: what shows at scene start is up to its animator's resting
// state and to whoever opens it.
class UIPanel : public Component
{
public:
    // Raised after each opening and each closing, also when the panel's object is inactive and nothing
    // changed.
    Event<> OnPanelOpened;
    Event<> OnPanelClosed;

    bool Opened() const { return _opened; }

    // Open and Close do nothing when the panel already is in that state; Toggle flips it. Buttons are wired
    // to them; the game's own components call OnOpened and OnClosed.
    void Open();
    void Close();
    void Toggle();

    // Fade and switch input on (or off) without looking at the state, then raise the event.
    virtual void OnOpened();
    virtual void OnClosed();

    // Set up before the object is created (template code), as the editor would.
    void SetUIAnimator(ObjectAnimator* inAnimator) { _uiAnimator = inAnimator; }

protected:
    // Finds the canvas group on the panel's own object; subclasses call it first.
    void Awake() override;

    Handle<ObjectAnimator> _uiAnimator;

private:
    // On an inactive object nothing happens: no fade, no change of input, the state stays.
    void EnablePanel(bool inIsEnabled);

    bool _opened = false;
    Handle<CanvasGroup> _canvasGroup;
};
