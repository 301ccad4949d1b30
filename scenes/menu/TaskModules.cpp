#include "TaskModules.h"

#include "MatchingPanel.h"
#include "MemoryListPanel.h"
#include "MenuContext.h"
#include "MenuNavigation.h"

#include "game/common/ArrayUtils.h"
#include "game/research/RecordTypes.h"

namespace
{
std::vector<TaskModule>& Registered()
{
    static std::vector<TaskModule> tasks = {
        {"MemoryList", "📝", "Home_MemoryList", Color::FromBytes(94, 76, 222), Color::FromBytes(143, 124, 255),
         [](MenuContext& ioContext)
         {
             UIPanel* panel = MemoryListPanel::Build(ioContext);
             ioContext.Navigation.SetMemoryListPanel(panel);
             return panel;
         },
         &MenuNavigation::PlayMemoryList, std::nullopt},
        {"CardMatching", "🃏", "Home_CardMatching", Color::FromBytes(236, 96, 170),
         Color::FromBytes(255, 154, 72),
         [](MenuContext& ioContext)
         {
             UIPanel* panel = MatchingPanel::Build(ioContext);
             ioContext.Navigation.SetMatchingPanel(panel);
             return panel;
         },
         &MenuNavigation::PlayMatching, std::nullopt},
    };
    return tasks;
}
} // namespace

const std::vector<TaskModule>& TaskModules::All()
{
    return Registered();
}

void TaskModules::Register(TaskModule inTask)
{
    if (inTask.Record)
    {
        RecordTypes::Register(*inTask.Record);
    }
    const std::string name = inTask.Name;
    ArrayUtils::ReplaceOrAppend(Registered(), std::move(inTask),
                                [&](const TaskModule& inOther) { return inOther.Name == name; });
}
