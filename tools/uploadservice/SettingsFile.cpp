/*
 * Turns both ways a read can fail, an empty result and a runtime_error, into one invalid_argument,
 * so callers need a single handler.
 */
#include "SettingsFile.h"

#include "engine/core/TextFile.h"

#include <optional>
#include <stdexcept>

std::string SettingsFile::Read(const std::string& inFile, const std::string& inWhat)
{
    std::optional<std::string> text;
    try
    {
        text = TextFile::Read(inFile);
    }
    catch (const std::runtime_error& error)
    {
        throw std::invalid_argument(error.what());
    }
    if (!text)
    {
        throw std::invalid_argument(inWhat + " " + inFile + " does not exist");
    }
    return *text;
}
