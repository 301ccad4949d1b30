#pragma once

#include <string>

class DisplaySettings;

// The research settings a participant changed in the Settings panel of a study that lets them be changed,
// kept in the data folder so that they hold at the next start: the word limit, the seconds per word and the
// answer time. In a locked study nothing is read or kept, so the study's own values always apply. The cheats
// switch is not kept: it starts off at every start, so that a switch left on never spoils a later
// participant's records.
class SavedDisplaySettings
{
public:
    static constexpr const char* FILE_NAME = "/ResearchSettings.json";

    // Applies the kept values to inSettings; a missing file changes nothing, an unreadable one is logged and
    // ignored, and a value out of its field's range is left out.
    static void Apply(DisplaySettings& inSettings);
    // Keeps the current values; a failed write is logged, and the values still hold until the game ends.
    static void Save(const DisplaySettings& inSettings);

    static std::string FilePath();
};
