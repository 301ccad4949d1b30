#include "TemplateText.h"

#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/localization/SimpleLocalizedTextDisplay.h"

SimpleLocalizedTextDisplay* TemplateText::AddDisplay(TextLabel& ioLabel, const char* inTextId)
{
    auto* display = ioLabel.GetGameObject().AddComponent<SimpleLocalizedTextDisplay>();
    display->SetText(&ioLabel);
    display->SetLocalizedText(AssetStore::Find<SimpleLocalizedText>(inTextId));
    return display;
}
