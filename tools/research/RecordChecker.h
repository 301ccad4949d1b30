#pragma once

#include "RecordAnalyses.h"
#include "RecordFinding.h"

#include <string>
#include <vector>

// What is inconsistent in one record of any registered type, as sentences for a researcher; empty for a
// sound record. Each task's analysis names its own checks; the helpers here are shared by them.
class RecordChecker
{
public:
    using Finding = RecordFinding;

    static std::vector<Finding> Findings(const RecordRef& inRecord)
    {
        return inRecord.Analysis->Findings(inRecord.Record);
    }
    static std::vector<std::string> Problems(const RecordRef& inRecord);
    template <class Packet> static std::vector<Finding> Findings(const Packet& inRecord)
    {
        return Findings(RecordAnalyses::RefOf(inRecord));
    }
    template <class Packet> static std::vector<std::string> Problems(const Packet& inRecord)
    {
        return Problems(RecordAnalyses::RefOf(inRecord));
    }

    // 32 hexadecimal digits, as the game makes installation identifiers.
    static bool IsIdentifier(const std::string& inGUID);

    static std::string Quoted(const std::string& inText);
    // A float as the export writes it; "NaN" for a missing one.
    static std::string Number(float inValue);
    // Bit for bit, or both missing.
    static bool Same(float inLeft, float inRight);
    // A duration or rate of the game is a finite number, never below zero; null only where inMayBeMissing
    // (the game writes it for an empty history).
    static void CheckMeasure(const std::string& inField, float inValue, bool inMayBeMissing,
                             std::vector<Finding>& outProblems);
};
