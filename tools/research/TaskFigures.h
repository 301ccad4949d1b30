#pragma once

#include <string>

class CriticalWords;
struct RecordRef;

// A task's own figures on the report's first screen (the spread of its measures), gathered record by record
// from the rounds that count (cheats rounds are never given).
class TaskFigures
{
public:
    // What a task's figures may draw on besides the records.
    struct Sources
    {
        // The word lists of the game, for records that do not name their critical word; null when unknown.
        const CriticalWords* Critical = nullptr;
    };

    virtual ~TaskFigures() = default;
    virtual void Add(const RecordRef& inRecord) = 0;
    // Its panel of the summary: tables of medians and quartiles with their units.
    virtual std::string Html() const = 0;
};
