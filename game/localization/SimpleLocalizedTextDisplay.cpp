#include "SimpleLocalizedTextDisplay.h"

#include "SimpleLocalizedText.h"

#include "game/common/DebugUtils.h"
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
        std::string text = _localizedText->GetLocalizedString();
        for (std::size_t i = 0; i < _arguments.size(); ++i)
        {
            const std::string mark = "{" + std::to_string(i) + "}";
            for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            {
                text.replace(at, mark.size(), _arguments[i]);
                at += _arguments[i].size();
            }
        }
        SetDisplayedText(text);
    }
}

void SimpleLocalizedTextDisplay::Awake()
{
    ValidateTextComponent();
    DebugUtils::CheckAssign(_localizedText, "_localizedText");
    _originalLocalizedText = _localizedText;
    UpdateDisplayedData();
}
