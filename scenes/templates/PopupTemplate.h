#pragma once

class GameObject;
class Scene;

// The scene's confirmation popup: a canvas with its PopupManager and, hidden until asked, a white card over
// the dimmed screen with the title, the description, the cross (return) and tick (confirm) buttons and the
// dimmed area around the card as the dismiss control. Build it after the scene's other canvases so that it
// lies above them; show it with PopupManager::PopupConfirmation.
class PopupTemplate
{
public:
    static constexpr const char* ROOT = "Popup";
    // The localized texts the two buttons show unless a popup asks for others.
    static constexpr const char* CONFIRM_TEXT = "Popup_Confirm";
    static constexpr const char* RETURN_TEXT = "Popup_Cancel";

    // Without a parent the popup is a canvas of its own; with one it fills that element (a page that shows
    // it inside a frame).
    static GameObject* Build(Scene& inScene, GameObject* inParent = nullptr);
};
