#pragma once

#include <cstddef>
#include <string_view>

// The widths of the research tables' text columns, in UTF-16 code units as NVARCHAR counts them: a character
// outside the Basic Multilingual Plane (most emoji) takes two. The other columns are NVARCHAR(MAX) or
// numbers. Every table gives a column of the same name the same width.
class ResearchColumns
{
public:
    static constexpr size_t GUID_MAX_LENGTH = 64;
    // Also the limit of the participant-ID input field, so that a typed ID always reaches the database.
    static constexpr size_t PARTICIPANT_ID_MAX_LENGTH = 256;
    static constexpr size_t LANGUAGE_MAX_LENGTH = 32;
    static constexpr size_t GRID_SIZE_MAX_LENGTH = 32;
    static constexpr size_t THEME_MAX_LENGTH = 128;
    static constexpr size_t RECORDED_AT_MAX_LENGTH = 32;
    static constexpr size_t SESSION_ID_MAX_LENGTH = 64;
    static constexpr size_t APP_VERSION_MAX_LENGTH = 64;
    static constexpr size_t POOL_ID_MAX_LENGTH = 128;
    static constexpr size_t CRITICAL_WORD_MAX_LENGTH = 128;
    static constexpr size_t STUDY_ID_MAX_LENGTH = 128;
    static constexpr size_t TEST_MODE_MAX_LENGTH = 16;
    static constexpr size_t ITEM_KIND_MAX_LENGTH = 32;
    static constexpr size_t REMEMBER_KNOW_MAX_LENGTH = 16;

    // 0 for a column without a width.
    static constexpr size_t MaxLength(std::string_view inColumn)
    {
        return inColumn == "GUID"            ? GUID_MAX_LENGTH
               : inColumn == "ParticipantID" ? PARTICIPANT_ID_MAX_LENGTH
               : inColumn == "Language"      ? LANGUAGE_MAX_LENGTH
               : inColumn == "GridSize"      ? GRID_SIZE_MAX_LENGTH
               : inColumn == "Theme"         ? THEME_MAX_LENGTH
               : inColumn == "RecordedAt"    ? RECORDED_AT_MAX_LENGTH
               : inColumn == "SessionId"     ? SESSION_ID_MAX_LENGTH
               : inColumn == "AppVersion"    ? APP_VERSION_MAX_LENGTH
               : inColumn == "GameLanguage"  ? LANGUAGE_MAX_LENGTH
               : inColumn == "PoolId"        ? POOL_ID_MAX_LENGTH
               : inColumn == "CriticalWord"  ? CRITICAL_WORD_MAX_LENGTH
               : inColumn == "StudyId"       ? STUDY_ID_MAX_LENGTH
               : inColumn == "TestMode"      ? TEST_MODE_MAX_LENGTH
               : inColumn == "Kind"          ? ITEM_KIND_MAX_LENGTH
               : inColumn == "RememberKnow"  ? REMEMBER_KNOW_MAX_LENGTH
                                             : 0;
    }
};
