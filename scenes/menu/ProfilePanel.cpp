#include "ProfilePanel.h"

#include "MenuContext.h"
#include "MenuPanelFrame.h"

UIPanel* ProfilePanel::Build(MenuContext& ioContext)
{
    const MenuPanelFrame::Parts frame =
        MenuPanelFrame::Create(ioContext, "Profile", "Profile_Title", MenuPanelFrame::eArea::Main);
    return frame.Panel;
}
