#pragma once

#include "AbstractPlayerDataText.h"

#include <string>
#include <vector>

class SimpleLocalizedText;

// A label showing a localized text in the display language, refreshed whenever that language changes.
class SimpleLocalizedTextDisplay : public AbstractPlayerDataText
{
public:
    // The text assigned before creation, kept so that a caller can return to it.
    const SimpleLocalizedText* OriginalLocalizedText() const { return _originalLocalizedText; }
    // The text, set up before the object is created (template code), as the editor would.
    void SetLocalizedText(const SimpleLocalizedText* inLocalizedText) { _localizedText = inLocalizedText; }

    using AbstractPlayerDataText::SetDisplayedText;
    // Shows another text from now on, refreshed at once; OriginalLocalizedText stays. A null text is reported
    // and changes nothing.
    void SetDisplayedText(const SimpleLocalizedText* inNewLocalizedText);
    void UpdateDisplayedText();
    // Values put in place of "{0}", "{1}", ... of the text, in every language (a text decides where its
    // numbers go: "2 of 4", "第 2 步，共 4 步").
    void SetArguments(std::vector<std::string> inArguments);

    void Subscribe() override;
    // Writes the text in the display language; without a text the label keeps what it has.
    void UpdateDisplayedData() override;

protected:
    void Awake() override;

private:
    const SimpleLocalizedText* _originalLocalizedText = nullptr;
    const SimpleLocalizedText* _localizedText = nullptr;
    std::vector<std::string> _arguments;
};
