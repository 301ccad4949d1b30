#pragma once

#include "game/research/RecordType.h"

#include <string>

// A task that exists only in the tests, to show that a task's record is its own files plus one registration:
// a recognition test, where the participant says which words of a list were shown.
struct RecognitionRecord
{
    static constexpr const char* FILE_NAME = "/RecognitionPacketData.json";
    static constexpr const char* TABLE = "RecognitionData";

    std::string GUID;
    std::string ParticipantID;
    std::string Language;
    int WordsRecognised = 0;
    float Accuracy = 0.0f;

    template <class Self, class Visit> static void VisitFields(Self& inSelf, Visit&& inVisit)
    {
        inVisit("GUID", inSelf.GUID);
        inVisit("ParticipantID", inSelf.ParticipantID);
        inVisit("Language", inSelf.Language);
        inVisit("WordsRecognised", inSelf.WordsRecognised);
        inVisit("Accuracy", inSelf.Accuracy);
    }

    static ResearchRow Row(const RecognitionRecord& inRecord, size_t inPosition)
    {
        ResearchRow row(inPosition);
        row.Add("GUID", &SqlParameter::Text, inRecord.GUID);
        row.Add("ParticipantID", &SqlParameter::Text, inRecord.ParticipantID);
        row.Add("Language", &SqlParameter::Text, inRecord.Language);
        row.Add("WordsRecognised", &SqlParameter::Int, inRecord.WordsRecognised);
        row.Add("Accuracy", &SqlParameter::Float, inRecord.Accuracy);
        return row;
    }

    // The task's one registration.
    static RecordType Type() { return RecordType::Of<RecognitionRecord>(FILE_NAME, TABLE, &Row); }
};
