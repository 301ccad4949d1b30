#include "MatchingPanel.h"

#include "MenuContext.h"
#include "MenuPanelFrame.h"

UIPanel* MatchingPanel::Build(MenuContext& ioContext)
{
    const MenuPanelFrame::Parts frame =
        MenuPanelFrame::Create(ioContext, "Matching", "Matching_Prepare", MenuPanelFrame::eArea::Task);
    return frame.Panel;
}
