#pragma once

#include "RecordAnalysis.h"

// The research tools' description of the matching task's boards: its tables, checks, numbering, figures and
// database rows.
namespace MatchingAnalysis
{
RecordAnalysis Make();
}
