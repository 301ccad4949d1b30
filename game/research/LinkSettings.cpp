/*
 * Reads the deployment's links from a JSON file into a map, then answers each lookup from the
 * environment first and from that map second. A file that gives no text or no valid JSON leaves
 * the map empty, and one entry of the wrong type is skipped without losing the others. Because the
 * environment is read at each lookup, the check for missing links after loading counts a link set
 * only there as present.
 */
#include "LinkSettings.h"

#include "DeploymentSettings.h"

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "game/common/Constants.h"

#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace
{
// The cast to unsigned char is needed because std::toupper is undefined for negative values, which
// a plain char can hold for a non-ASCII byte.
std::string VariableFor(const std::string& inName)
{
    std::string variable = "SOLVENNE_LINK_";
    for (char character : inName)
    {
        variable +=
            character == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    }
    return variable;
}
} // namespace

LinkSettings LinkSettings::Load()
{
    LinkSettings settings = Load(Constants::FILE_PATH() + DeploymentSettings::FILE_NAME);
    std::string missing;
    for (const char* name : {ANDROID_STORE, IOS_STORE, STUDY})
    {
        if (settings.Get(name).empty())
        {
            missing += std::string(missing.empty() ? "" : ", ") + name;
        }
    }
    if (!missing.empty())
    {
        Log::Warning("The deployment settings give no link for " + missing +
                     "; the invitation and the study's page go without it");
    }
    return settings;
}

LinkSettings LinkSettings::Load(const std::string& inFile)
{
    LinkSettings settings;
    std::optional<std::string> text;
    try
    {
        text = TextFile::Read(inFile);
    }
    catch (const std::runtime_error& error)
    {
        Log::Warning(std::string("The links of the deployment settings cannot be read: ") + error.what());
    }
    if (!text)
    {
        return settings;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which the next check
    // catches.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("links"))
    {
        return settings;
    }
    if (!json.at("links").is_object())
    {
        Log::Warning("\"links\" in " + inFile + " wants an object of texts");
        return settings;
    }
    for (const auto& [name, value] : json.at("links").items())
    {
        if (value.is_string())
        {
            settings._links[name] = value.get<std::string>();
        }
        else
        {
            Log::Warning("The link \"" + name + "\" in " + inFile + " wants a text");
        }
    }
    return settings;
}

std::string LinkSettings::Get(const std::string& inName) const
{
    const char* variable = std::getenv(VariableFor(inName).c_str());
    // A variable set to nothing counts as unset, so it cannot blank out a link of the file.
    if (variable != nullptr && *variable != '\0')
    {
        return variable;
    }
    const auto found = _links.find(inName);
    return found != _links.end() ? found->second : std::string();
}
