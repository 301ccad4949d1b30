/*
 * Keeps the tasks in one function-local list that is filled on first use by calling each shipped
 * task's function, so it does not depend on the order in which static objects are initialised.
 */
#include "TaskModules.h"

#include "game/common/ArrayUtils.h"
#include "game/common/ShippedTasks.h"
#include "game/research/RecordTypes.h"

// Each shipped task defines its module beside its panel.
#define SOLVENNE_DECLARE_TASK(Name) TaskModule Name##Task();
// Expands to one declaration per shipped task; an entry Foo gives "TaskModule FooTask();".
SOLVENNE_SHIPPED_TASKS(SOLVENNE_DECLARE_TASK)
#undef SOLVENNE_DECLARE_TASK

namespace
{
std::vector<TaskModule>& Registered()
{
#define SOLVENNE_TASK(Name) Name##Task(),
    static std::vector<TaskModule> tasks = {SOLVENNE_SHIPPED_TASKS(SOLVENNE_TASK)};
#undef SOLVENNE_TASK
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
    // Copied first because inTask is moved from in the call below, while the comparison still
    // needs its name.
    const std::string name = inTask.Name;
    ArrayUtils::ReplaceOrAppend(Registered(), std::move(inTask),
                                [&](const TaskModule& inOther) { return inOther.Name == name; });
}
