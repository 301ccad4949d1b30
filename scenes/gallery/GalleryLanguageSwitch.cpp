/*
 * Ties a row of buttons to languages by their position and colours them by the display language in
 * PlayerData. A tap only sets the language; the colours follow from the change event, so a change
 * made elsewhere shows here too.
 */
#include "GalleryLanguageSwitch.h"

#include "game/localization/Language.h"
#include "game/localization/LanguagePack.h"
#include "game/profile/PlayerData.h"

#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIStyle.h"

namespace
{
const Color IDLE_BUTTON = UIStyle::SURFACE.WithAlpha(0.22f);

// Gives null when the pack is not found or has no entry at this index; Refresh then falls back to
// the primary colour.
const Language* LanguageAt(std::size_t inIndex)
{
    const LanguagePack* pack = AssetStore::Find<LanguagePack>("Languages");
    return pack != nullptr && inIndex < pack->Languages.size() ? pack->Languages[inIndex] : nullptr;
}
} // namespace

void GalleryLanguageSwitch::AddButton(Button& inButton)
{
    // The count before the insertion is the language's number: the first button gets 0, the second
    // 1. The same position is compared in Refresh, so the order of the calls decides which
    // language a button stands for.
    const auto language = static_cast<eLanguage>(_buttons.size());
    _buttons.emplace_back(&inButton);
    inButton.OnClick.AddPersistentListener([language] { PlayerData::SetDisplayLanguage(language); });
}

void GalleryLanguageSwitch::Start()
{
    PlayerData::OnDisplayLanguageChanged.AddListener(this, &GalleryLanguageSwitch::Refresh);
    // Colours the buttons for the current language without waiting for a change.
    Refresh();
}

void GalleryLanguageSwitch::OnDestroy()
{
    PlayerData::OnDisplayLanguageChanged.RemoveListener(this, &GalleryLanguageSwitch::Refresh);
}

void GalleryLanguageSwitch::Refresh()
{
    for (std::size_t i = 0; i < _buttons.size(); ++i)
    {
        Button* button = _buttons[i].Get();
        if (button == nullptr)
        {
            // A button that is gone is skipped but keeps its slot, so the later ones still match
            // their languages.
            continue;
        }
        const bool chosen = static_cast<std::size_t>(PlayerData::CurrentData.DisplayLanguage) == i;
        const Language* language = LanguageAt(i);
        const Color color = language != nullptr ? language->LanguageColor() : UIStyle::PRIMARY;
        if (auto* background = button->GetGameObject().GetComponent<Image>())
        {
            background->SetColor(chosen ? UIStyle::SURFACE : IDLE_BUTTON);
        }
        if (auto* label = button->GetGameObject().GetComponentInChildren<TextLabel>())
        {
            label->SetColor(chosen ? color : UIStyle::TEXT_ON_PRIMARY);
        }
    }
}
