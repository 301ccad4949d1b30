#pragma once

#include <string>
#include <vector>

// Keeps a research command from writing over a record file: the files it reads, and any existing file that
// reads as a list of records, are no place for its output.
class RecordFileGuard
{
public:
    // False, with the reason, when inOutput is one of inInputs (also through another name or a link) or an
    // existing record file.
    static bool MayWrite(const std::vector<std::string>& inInputs, const std::string& inOutput,
                         std::string& outError);
};
