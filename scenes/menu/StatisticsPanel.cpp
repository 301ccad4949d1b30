#include "StatisticsPanel.h"

#include "MenuContext.h"
#include "MenuPanelFrame.h"

UIPanel* StatisticsPanel::Build(MenuContext& ioContext)
{
    const MenuPanelFrame::Parts frame =
        MenuPanelFrame::Create(ioContext, "Statistics", "Statistics_Title", MenuPanelFrame::eArea::Main);
    return frame.Panel;
}
