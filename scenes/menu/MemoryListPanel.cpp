#include "MemoryListPanel.h"

#include "MenuContext.h"
#include "MenuPanelFrame.h"

UIPanel* MemoryListPanel::Build(MenuContext& ioContext)
{
    const MenuPanelFrame::Parts frame =
        MenuPanelFrame::Create(ioContext, "MemoryList", "MemoryList_WatchTitle", MenuPanelFrame::eArea::Task);
    return frame.Panel;
}
