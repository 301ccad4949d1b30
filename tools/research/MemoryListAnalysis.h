#pragma once

#include "RecordAnalysis.h"

// The research tools' description of the memory list's answers: its tables, checks, numbering, figures and
// database rows.
namespace MemoryListAnalysis
{
RecordAnalysis Make();
}
