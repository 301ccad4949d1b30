#pragma once

#include <string>

class LanguagePack;
class Study;

// What a study asks of the word pools, checked once at start against every language that has pools (the
// participant may switch the game language): enough pools for the session's lists, and enough words in the
// pools a session leaves unstudied for the distractors. Throws AssetError naming the study file and the
// field.
class StudyPoolCheck
{
public:
    static void Check(const Study& inStudy, const LanguagePack& inLanguages, const std::string& inStudyFile);
};
