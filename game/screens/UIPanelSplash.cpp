/*
 * Fetches the title's string anew on each opening, after the base class has done its own; without
 * a title or text the label is left alone.
 */
#include "UIPanelSplash.h"

#include "game/common/DebugUtils.h"
#include "game/localization/SimpleLocalizedText.h"

void UIPanelSplash::Awake()
{
    UIPanel::Awake();
    DebugUtils::CheckAssign(_localizedText, "_localizedText");
}

void UIPanelSplash::OnOpened()
{
    UIPanel::OnOpened();
    if (_title && _localizedText != nullptr)
    {
        _title->SetText(_localizedText->GetLocalizedString());
    }
}
