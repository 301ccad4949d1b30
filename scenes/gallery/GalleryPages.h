#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

#include <vector>

// The gallery's pages, one tab each in the header: a tap on a tab shows its page and hides the others. A
// page is a set of objects (the first page holds the board of cards, which is no UI).
class GalleryPages : public Component
{
public:
    void AddPage(Button& inTab, std::vector<GameObject*> inParts);
    void Show(int inIndex);
    int Current() const { return _current; }

private:
    struct Page
    {
        Handle<Button> Tab;
        std::vector<Handle<GameObject>> Parts;
    };

    std::vector<Page> _pages;
    int _current = -1;
};
