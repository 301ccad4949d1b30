#pragma once

// The tasks that ship, in Home's order. A task is one line here; each storey finds its part of the task by
// the task's name, and a part that is missing fails the link with its name:
//   game/research    RecordType <Name>RecordType()            its record: file, table, row
//   scenes/menu      TaskModule <Name>Task()                  its Home button, panel, assets, score panel's close
//   tools/research   RecordAnalysis <Name>Analysis::Make()    its export tables, checks, report figures
// The tools are left out of a phone build, so a phone build needs no analysis.
#define SOLVENNE_SHIPPED_TASKS(TASK)                                                                           \
    TASK(MemoryList)                                                                                            \
    TASK(Matching)
