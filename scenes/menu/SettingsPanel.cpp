#include "SettingsPanel.h"

#include "MenuContext.h"
#include "MenuPanelFrame.h"

UIPanel* SettingsPanel::Build(MenuContext& ioContext)
{
    const MenuPanelFrame::Parts frame =
        MenuPanelFrame::Create(ioContext, "Settings", "Settings_Title", MenuPanelFrame::eArea::Main);
    return frame.Panel;
}
