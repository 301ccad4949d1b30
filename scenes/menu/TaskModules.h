#pragma once

#include "TaskModule.h"

#include <vector>

// The registered tasks, in Home's order: the shipped ones (ShippedTasks) first, then those registered before
// the game starts.
class TaskModules
{
public:
    static const std::vector<TaskModule>& All();
    // Registered before GameStartup::Start, so that its asset types are known when the files load. A task
    // whose name is registered already replaces it. Its record, if any, joins RecordTypes.
    static void Register(TaskModule inTask);
};
