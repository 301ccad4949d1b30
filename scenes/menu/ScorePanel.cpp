#include "ScorePanel.h"

#include "MenuContext.h"
#include "MenuPanelFrame.h"

UIPanel* ScorePanel::Build(MenuContext& ioContext)
{
    const MenuPanelFrame::Parts frame =
        MenuPanelFrame::Create(ioContext, "Score", "Score_Title", MenuPanelFrame::eArea::Task);
    return frame.Panel;
}
