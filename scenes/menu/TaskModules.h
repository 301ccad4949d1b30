#pragma once

#include "TaskModule.h"

#include <vector>

// The registered tasks, in Home's order: the memory list and card matching first, then those registered
// before the menu is built. The one place that names the built-in tasks' parts.
class TaskModules
{
public:
    static const std::vector<TaskModule>& All();
    // A task whose name is registered already replaces it. Its record, if any, joins RecordTypes.
    static void Register(TaskModule inTask);
};
