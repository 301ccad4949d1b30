/*
 * Joins several localized texts into one label. Start shows the result and then subscribes, and a
 * change of display language rebuilds the whole string from the source texts; OnDestroy ends the
 * subscription.
 */
#include "LocalizedTextCombiner.h"

#include "SimpleLocalizedText.h"

#include "game/common/ArrayUtils.h"
#include "game/profile/PlayerData.h"

void LocalizedTextCombiner::Start()
{
    UpdateLocalizations();
    PlayerData::OnDisplayLanguageChanged.AddListener(this, &LocalizedTextCombiner::UpdateLocalizations);
}

void LocalizedTextCombiner::OnDestroy()
{
    PlayerData::OnDisplayLanguageChanged.RemoveListener(this, &LocalizedTextCombiner::UpdateLocalizations);
}

void LocalizedTextCombiner::UpdateLocalizations()
{
    if (!_localizedTexts.empty())
    {
        SetDisplayedText(GetCombinedString());
    }
}

std::string LocalizedTextCombiner::GetCombinedString() const
{
    std::vector<std::string> texts;
    texts.reserve(_localizedTexts.size());
    for (const SimpleLocalizedText* localizedText : _localizedTexts)
    {
        // With three texts and the middle one null, the list is "A", "", "B" and the label reads
        // "A, , B".
        texts.push_back(localizedText != nullptr ? localizedText->GetLocalizedString() : std::string());
    }
    return ArrayUtils::ConvertToString(texts);
}
