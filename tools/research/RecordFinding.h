#pragma once

#include <string>

// One inconsistency of a record and the record's field that shows it, as a sentence for a researcher.
struct RecordFinding
{
    std::string Field;
    std::string Problem;
};
