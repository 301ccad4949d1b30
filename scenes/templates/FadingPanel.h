#pragma once

class GameObject;
class UIPanel;

// A panel that fades in and out on real time as a whole and takes taps only while open: an element
// stretched over its parent with its canvas group, fade animator and panel. It starts closed unless inOpen.
class FadingPanel
{
public:
    static UIPanel* Create(GameObject& ioParent, const char* inName, bool inOpen = false);
};
