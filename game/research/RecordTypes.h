#pragma once

#include "RecordType.h"

#include <vector>

// The registered research record types, in upload order: the memory list's and the matching task's first,
// then those registered at start, one registration per task.
class RecordTypes
{
public:
    static const std::vector<RecordType>& All();
    // A type whose table is registered already replaces it, so a start run twice registers nothing twice.
    static void Register(RecordType inType);
};
