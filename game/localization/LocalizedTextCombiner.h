#pragma once

#include "TextDisplay.h"

#include <string>
#include <vector>

class SimpleLocalizedText;

// A label showing several localized texts joined by ", ", refreshed whenever the display language changes.
// With no texts the label keeps what it has.
class LocalizedTextCombiner : public TextDisplay
{
public:
    // The texts, set up before the object is created (template code), as the editor would.
    void SetLocalizedTexts(std::vector<const SimpleLocalizedText*> inLocalizedTexts)
    {
        _localizedTexts = std::move(inLocalizedTexts);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateLocalizations();
    // A missing text reads as empty and still takes its place between the separators.
    std::string GetCombinedString() const;

    std::vector<const SimpleLocalizedText*> _localizedTexts;
};
