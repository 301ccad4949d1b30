#include "TaskModules.h"

#include "MatchingPanel.h"
#include "MemoryListPanel.h"
#include "MenuContext.h"
#include "MenuNavigation.h"

#include "game/research/RecordTypes.h"

#include <algorithm>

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
    std::vector<TaskModule>& tasks = Registered();
    const auto same = std::find_if(tasks.begin(), tasks.end(),
                                   [&](const TaskModule& inOther) { return inOther.Name == inTask.Name; });
    if (same != tasks.end())
    {
        *same = std::move(inTask);
        return;
    }
    tasks.push_back(std::move(inTask));
}
