#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

#include <vector>

// The round language buttons in the gallery's header, in eLanguage order: a tap makes that language the
// display language, and the button of the display language is filled with its colour.
class GalleryLanguageSwitch : public Component
{
public:
    // Wires the button to its language; call in eLanguage order.
    void AddButton(Button& inButton);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();

    std::vector<Handle<Button>> _buttons;
};
