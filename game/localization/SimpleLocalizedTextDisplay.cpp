/*
 * Shows one localized text with its placeholders filled in. A new text, new arguments and creation
 * all end in UpdateDisplayedData, which looks the text up again and passes the finished string to
 * the inherited string overload of SetDisplayedText.
 */
#include "SimpleLocalizedTextDisplay.h"

#include "SimpleLocalizedText.h"

#include "game/common/DebugUtils.h"
#include "game/common/StringUtils.h"
#include "game/profile/PlayerData.h"

void SimpleLocalizedTextDisplay::SetDisplayedText(const SimpleLocalizedText* inNewLocalizedText)
{
    if (inNewLocalizedText == nullptr)
    {
        DebugUtils::CheckAssign(inNewLocalizedText, "inNewLocalizedText");
        return;
    }
    _localizedText = inNewLocalizedText;
    UpdateDisplayedText();
}

void SimpleLocalizedTextDisplay::UpdateDisplayedText()
{
    UpdateDisplayedData();
}

void SimpleLocalizedTextDisplay::SetArguments(std::vector<std::string> inArguments)
{
    // Kept as a member, so that a later text or language is filled with the same values.
    _arguments = std::move(inArguments);
    UpdateDisplayedText();
}

void SimpleLocalizedTextDisplay::Subscribe()
{
    ListenTo(PlayerData::OnDisplayLanguageChanged);
}

void SimpleLocalizedTextDisplay::UpdateDisplayedData()
{
    if (_localizedText != nullptr)
    {
        SetDisplayedText(StringUtils::FillIn(_localizedText->GetLocalizedString(), _arguments));
    }
}

void SimpleLocalizedTextDisplay::Awake()
{
    // The label must be found before UpdateDisplayedData writes to it.
    ValidateTextComponent();
    DebugUtils::CheckAssign(_localizedText, "_localizedText");
    // Takes whatever text is assigned at this moment; later calls of SetDisplayedText leave it
    // alone.
    _originalLocalizedText = _localizedText;
    UpdateDisplayedData();
}
