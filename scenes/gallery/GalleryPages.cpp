/*
 * Switches between sets of objects with one tab each. AddPage stores the tab and its objects and
 * links the tab to the page's index, but hides nothing, so Show must be called once after the last
 * page is added. Show then goes through the whole list on each call.
 */
#include "GalleryPages.h"

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIStyle.h"

namespace
{
// An open tab is white on the header's gradient; the others are a veil of white.
const Color CLOSED_TAB = UIStyle::SURFACE.WithAlpha(0.22f);

void StyleTab(Button& ioTab, bool inOpen)
{
    if (auto* background = ioTab.GetGameObject().GetComponent<Image>())
    {
        background->SetColor(inOpen ? UIStyle::SURFACE : CLOSED_TAB);
    }
    if (auto* label = ioTab.GetGameObject().GetComponentInChildren<TextLabel>())
    {
        label->SetColor(inOpen ? UIStyle::PRIMARY : UIStyle::TEXT_ON_PRIMARY);
        label->Style.Bold = inOpen;
    }
}
} // namespace

void GalleryPages::AddPage(Button& inTab, std::vector<GameObject*> inParts)
{
    Page page;
    page.Tab = &inTab;
    for (GameObject* part : inParts)
    {
        page.Parts.emplace_back(part);
    }
    // Taken before the page is added, so it is the page's own index. Pages are only appended,
    // which keeps it valid for the listener.
    const int index = static_cast<int>(_pages.size());
    _pages.push_back(std::move(page));
    // A handle instead of a plain pointer lets a tap find out that this component is gone.
    const Handle<GalleryPages> self(this);
    inTab.OnClick.AddPersistentListener(
        [self, index]
        {
            if (GalleryPages* pages = self.Get())
            {
                pages->Show(index);
            }
        });
}

// An index outside the list closes all pages, and Current still returns it.
void GalleryPages::Show(int inIndex)
{
    _current = inIndex;
    for (int i = 0; i < static_cast<int>(_pages.size()); ++i)
    {
        Page& page = _pages[static_cast<std::size_t>(i)];
        for (const Handle<GameObject>& part : page.Parts)
        {
            if (GameObject* object = part.Get())
            {
                object->SetActive(i == inIndex);
            }
        }
        if (Button* tab = page.Tab.Get())
        {
            StyleTab(*tab, i == inIndex);
        }
    }
}
