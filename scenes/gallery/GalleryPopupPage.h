#pragma once

class GameObject;

// The gallery's popup page: two buttons that open the scene's confirmation popup, one with the default
// Confirm and Cancel, one with Yes and No, and the answer the popup gave.
class GalleryPopupPage
{
public:
    static constexpr const char* NAME = "Popup Page";

    static GameObject& Build(GameObject& ioCanvas);
};
