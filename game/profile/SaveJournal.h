#pragma once

#include "SaveStep.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The journal of a change made of several steps (a round's record and its progress): written whole before
// the first step and removed after the last, so that a crash in between is completed at the next start. Each
// step is its kind, its file name and its text, with lengths, so any text can be held.
class SaveJournal
{
public:
    static constexpr const char* FILE_NAME = "/SaveJournal.txt";

    static std::string Text(const std::vector<SaveStep>& inSteps);
    // The steps of a whole journal; none for any other text.
    static std::optional<std::vector<SaveStep>> Read(std::string_view inText);
};
