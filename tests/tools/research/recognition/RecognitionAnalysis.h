/*
 * Builds the analysis of a recognition record by filling a set of hooks and handing them, with the
 * record type, to RecordAnalysis::Of. The hooks describe one CSV table, write a record as one row
 * of it, look for values out of range and supply the accuracy as a measure. Column descriptions
 * and row writer are separate pieces of code that must agree in number and order.
 */
#pragma once

#include "tests/game/research/recognition/RecognitionRecord.h"

#include "tools/research/RecordAnalysis.h"
#include "tools/research/RecordChecker.h"

// What the research tools know of the recognition task that exists only in the tests: one tidy table, one
// check, and its name in the report. Registering it (RecordAnalyses::Register) is all that export, check and
// report need.
struct RecognitionAnalysis
{
    static constexpr const char* TABLE_FILE = "recognition_answers.csv";

    static RecordAnalysis Make()
    {
        // The type is a local copy, so the names set next do not reach back into the record's own
        // definition.
        RecordType type = RecognitionRecord::Type();
        type.RecordName = "recognition answer";
        type.RecordsName = "recognition answers";
        RecordAnalysis::Hooks<RecognitionRecord> hooks;
        hooks.TaskName = "recognition";
        hooks.Members = {"WordsRecognised"};
        hooks.Tables = {RecordAnalysis::MakeTable(
            TABLE_FILE, 1,
            {{"guid", "text", "", Codebook::GUID, Codebook::HEX},
             {"participant_id", "text", "", "the participant ID typed in on the phone",
              "any text; empty when none"},
             {"answer", "integer", "count", "number of the answer within its installation",
              Codebook::FROM_ONE},
             {"words_recognised", "integer", "count", "words said to have been shown", "0 or more"},
             {"accuracy", "number", "share", "share of the words judged right", "0 to 1"}})};
        hooks.AddRows =
            [](const RecognitionRecord& inRecord, int inNumber, const std::vector<CsvWriter*>& inTables)
        {
            // inTables follows the order of hooks.Tables, so index 0 is the table above. The five
            // cells must be written in the order of its columns, from guid to accuracy, before
            // EndRow closes the row.
            inTables[0]->Text(inRecord.GUID).Text(inRecord.ParticipantID).Int(inNumber);
            inTables[0]->Int(inRecord.WordsRecognised).Float(inRecord.Accuracy).EndRow();
        };
        hooks.Row = &RecognitionRecord::Row;
        hooks.Findings = [](const RecognitionRecord& inRecord)
        {
            std::vector<RecordFinding> findings;
            // Written as a negated range so that NaN is reported too: each comparison with NaN is
            // false, and "below 0 or above 1" would let it through. Exactly 0 and 1 are accepted.
            if (!(inRecord.Accuracy >= 0.0f && inRecord.Accuracy <= 1.0f))
            {
                findings.push_back({"Accuracy", "the accuracy " + RecordChecker::Number(inRecord.Accuracy) +
                                                    " is not a share from 0 to 1"});
            }
            return findings;
        };
        hooks.Measure = [](const RecognitionRecord& inRecord)
        {
            // Measures that are not set here keep their defaults.
            RecordAnalysis::Measures measures;
            measures.Accuracy = inRecord.Accuracy;
            return measures;
        };
        return RecordAnalysis::Of(std::move(type), std::move(hooks));
    }
};
