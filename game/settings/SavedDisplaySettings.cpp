/*
 * Reads and writes three settings as one JSON object in a file. Both directions first ask whether
 * the current study locks its settings, and if so return without touching the file. Reading checks
 * each key on its own, so a bad entry does not cost the others.
 */
#include "SavedDisplaySettings.h"

#include "game/common/Constants.h"
#include "game/taskassets/DisplaySettings.h"
#include "game/taskassets/Study.h"

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace
{
// With no current study nothing is locked, so changes are allowed.
bool MayChange()
{
    const Study* study = Study::Current();
    return study == nullptr || !study->SettingsLocked;
}

// A kept number that is finite and positive: anything else is a damaged file, not a choice.
std::optional<float> PositiveNumber(const nlohmann::json& inJson, const char* inKey)
{
    if (!inJson.contains(inKey) || !inJson.at(inKey).is_number())
    {
        return std::nullopt;
    }
    // Tested after the conversion to float, because a number such as 1e300 is finite as a double
    // but not as a float.
    const float value = inJson.at(inKey).get<float>();
    return std::isfinite(value) && value > 0.0f ? std::optional<float>(value) : std::nullopt;
}
} // namespace

std::string SavedDisplaySettings::FilePath()
{
    return Constants::FILE_PATH() + FILE_NAME;
}

void SavedDisplaySettings::Apply(DisplaySettings& inSettings)
{
    if (!MayChange())
    {
        return;
    }
    std::optional<std::string> text;
    try
    {
        text = TextFile::Read(FilePath());
    }
    catch (const std::runtime_error& error)
    {
        Log::Warning(std::string("The kept research settings cannot be read; the study's apply: ") +
                     error.what());
        return;
    }
    if (!text)
    {
        return;
    }
    // The false turns parse exceptions off: malformed text gives a discarded value instead. The
    // object test also turns away valid JSON of another shape, such as [1, 2].
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
    {
        Log::Warning("The kept research settings in " + FilePath() +
                     " are not a JSON object; the study's apply");
        return;
    }
    // A 12 is taken, but 12.0 counts as a floating-point number and is skipped. Zero and negatives
    // are passed on, unlike for the two below, because a word limit of 0 or less means the whole
    // list.
    if (json.contains("WordCount") && json.at("WordCount").is_number_integer())
    {
        inSettings.SetWordCount(json.at("WordCount").get<int>());
    }
    if (const std::optional<float> rate = PositiveNumber(json, "WordDisplayRate"))
    {
        inSettings.SetWordDisplayRate(*rate);
    }
    if (const std::optional<float> delay = PositiveNumber(json, "ScoreDelay"))
    {
        inSettings.ScoreDelay = *delay;
    }
}

void SavedDisplaySettings::Save(const DisplaySettings& inSettings)
{
    if (!MayChange())
    {
        return;
    }
    // The ordered type writes the keys in the order they are added; plain json would sort them by
    // name.
    nlohmann::ordered_json json;
    json["WordCount"] = inSettings.WordCount;
    json["WordDisplayRate"] = inSettings.WordDisplayRate;
    json["ScoreDelay"] = inSettings.ScoreDelay;
    try
    {
        TextFile::WriteAtomically(FilePath(), json.dump(4) + "\n");
    }
    catch (const std::runtime_error& error)
    {
        Log::Warning(std::string("The research settings cannot be kept for the next start: ") + error.what());
    }
}
