/*
 * Turns the command line into an AppOptions, starting from the defaults and changing only what is
 * named. The loop looks each option up in a table of setters, and those for the seed and the size
 * check their text through ParseWhole. The first bad argument ends the parse with
 * std::invalid_argument, so a caller never gets half-read options.
 */
#include "AppOptions.h"

#include <charconv>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace
{
// True only when the number fills the whole text: "12x" stops at the x and fails, as do empty and
// overflowing texts. outValue may have been written even on failure.
bool ParseWhole(const std::string& inText, auto& outValue)
{
    const char* end = inText.data() + inText.size();
    const auto [rest, error] = std::from_chars(inText.data(), end, outValue);
    return !inText.empty() && error == std::errc() && rest == end;
}

std::uint32_t ParseSeed(const std::string& inText)
{
    std::uint32_t seed = 0;
    if (!ParseWhole(inText, seed))
    {
        throw std::invalid_argument("--seed takes a whole number from 0 to 4294967295, not '" + inText + "'");
    }
    return seed;
}

void ParseSize(const std::string& inText, int& outWidth, int& outHeight)
{
    const auto x = inText.find('x');
    int width = 0;
    int height = 0;
    // The test for a missing x comes first because the substr calls rely on its position. "540x"
    // leaves an empty height and "540x960x2" leaves "960x2", and ParseWhole refuses both.
    if (x == std::string::npos || !ParseWhole(inText.substr(0, x), width) ||
        !ParseWhole(inText.substr(x + 1), height) || width < 1 || height < 1)
    {
        throw std::invalid_argument("--size takes WIDTHxHEIGHT in pixels, as in 540x960, not '" + inText +
                                    "'");
    }
    if (width > AppOptions::MAX_SIDE || height > AppOptions::MAX_SIDE)
    {
        throw std::invalid_argument("--size allows at most " + std::to_string(AppOptions::MAX_SIDE) +
                                    " pixels on a side, not '" + inText + "'");
    }
    outWidth = width;
    outHeight = height;
}
} // namespace

AppOptions AppOptions::Parse(const std::vector<std::string>& inArguments)
{
    AppOptions options;
    const std::map<std::string, std::function<void(const std::string&)>> withValue{
        {"--data-dir", [&](const std::string& inValue) { options.DataDir = inValue; }},
        {"--assets", [&](const std::string& inValue) { options.AssetDir = inValue; }},
        {"--study", [&](const std::string& inValue) { options.StudyFile = inValue; }},
        {"--seed", [&](const std::string& inValue) { options.Seed = ParseSeed(inValue); }},
        {"--scene", [&](const std::string& inValue) { options.Scene = inValue; }},
        {"--size", [&](const std::string& inValue) { ParseSize(inValue, options.Width, options.Height); }},
        {"--script", [&](const std::string& inValue) { options.ScriptFile = inValue; }},
        {"--screenshot", [&](const std::string& inValue) { options.ScreenshotFile = inValue; }}};
    for (std::size_t i = 0; i < inArguments.size(); ++i)
    {
        const std::string& option = inArguments[i];
        if (option == "--headless")
        {
            options.Headless = true;
            continue;
        }
        const auto setter = withValue.find(option);
        if (setter == withValue.end())
        {
            throw std::invalid_argument("unknown argument '" + option + "'");
        }
        // An empty value is refused because an empty field stands for the default.
        if (i + 1 >= inArguments.size() || inArguments[i + 1].empty())
        {
            throw std::invalid_argument(option + " needs a value");
        }
        // Stepping i here keeps the loop from reading the value as an option. A repeated option
        // overwrites the earlier value.
        setter->second(inArguments[++i]);
    }
    return options;
}
