#pragma once

#include "UIPanel.h"

#include "engine/core/Handle.h"
#include "engine/ui/TextLabel.h"

class SimpleLocalizedText;

// A panel whose title is a localized text, written at each opening in the language of that moment; a
// language change while it is open leaves the title as it is.
class UIPanelSplash : public UIPanel
{
public:
    void OnOpened() override;

    // Set up before the object is created (template code), as the editor would.
    void SetLocalizedText(const SimpleLocalizedText* inText) { _localizedText = inText; }
    void SetTitle(TextLabel* inTitle) { _title = inTitle; }

protected:
    void Awake() override;

private:
    const SimpleLocalizedText* _localizedText = nullptr;
    Handle<TextLabel> _title;
};
