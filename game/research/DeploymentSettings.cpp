/*
 * Builds the upload's settings in layers: defaults first, then the JSON file, then the environment
 * variables, a later layer overwriting an earlier one. Only after both are read does the presence
 * of a service address decide which check runs, the service's or the database login's. Each step
 * returns its problem as text, empty for none, and loading stops at the first one. An object with
 * a problem still comes back holding whatever was read until then, so callers have to ask
 * IsUsable() before they use the values.
 */
#include "DeploymentSettings.h"

#include "engine/core/TextFile.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <sys/stat.h>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
// The database that the research team's tables live in unless a deployment names another.
constexpr const char* DEFAULT_DATABASE = "DravikPsychGames";

// An empty variable counts as unset, so that "VAR=" in a shell does not blank a value of the file.
std::optional<std::string> Environment(const char* inName)
{
    const char* value = std::getenv(inName);
    if (value == nullptr || *value == '\0')
    {
        return std::nullopt;
    }
    // Copied at once, because a later change of the environment may alter the text that getenv
    // points to.
    return std::string(value);
}

// from_chars accepts no leading space, sign or "0x", and it has to stop exactly at the end of the
// text: "1433" passes, "1433x" stops at the "x" and fails. outPort is written only on success.
bool ParsePort(const std::string& inText, uint16_t& outPort)
{
    // Wider than the port, so that 70000 is seen as too large instead of wrapping to 4464.
    unsigned value = 0;
    const auto [end, error] = std::from_chars(inText.data(), inText.data() + inText.size(), value);
    if (error != std::errc() || end != inText.data() + inText.size() || value == 0 || value > 65535)
    {
        return false;
    }
    outPort = static_cast<uint16_t>(value);
    return true;
}

// The match is exact and in lower case, so "Require" is refused. An unknown word leaves
// outEncryption as it was.
bool ParseEncryption(const std::string& inText, eSqlEncryption& outEncryption)
{
    if (inText == "off")
    {
        outEncryption = eSqlEncryption::Off;
    }
    else if (inText == "request")
    {
        outEncryption = eSqlEncryption::Request;
    }
    else if (inText == "require")
    {
        outEncryption = eSqlEncryption::Require;
    }
    else
    {
        return false;
    }
    return true;
}

// Group or other users may read, write or run the file.
bool OthersMayAccess(const std::string& inFile)
{
    struct stat status
    {
    };
    // Mode 0600 leaves no group or other bits and passes; 0640 leaves 0040 and counts as
    // accessible to others.
    return ::stat(inFile.c_str(), &status) == 0 && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0;
}

// https, or plain http to this computer only: the token must not cross a network in the clear.
bool IsSafeServiceAddress(const std::string& inUrl)
{
    if (inUrl.starts_with("https://"))
    {
        return inUrl.size() > std::string_view("https://").size();
    }
    for (const char* origin : {"http://127.0.0.1", "http://localhost", "http://[::1]"})
    {
        // substr throws when its start lies beyond the text, and the prefix is tested only
        // afterwards, so the start is held to the length of an address shorter than the origin.
        const std::string_view rest =
            std::string_view(inUrl).substr(std::min(inUrl.size(), std::strlen(origin)));
        if (inUrl.starts_with(origin) && (rest.empty() || rest.front() == ':' || rest.front() == '/'))
        {
            return true;
        }
    }
    return false;
}

constexpr const char* PORT_PROBLEM = " wants a port number from 1 to 65535";
constexpr const char* ENCRYPTION_PROBLEM = " wants \"off\", \"request\" or \"require\"";
} // namespace

DeploymentSettings DeploymentSettings::Load(const std::string& inFile)
{
    DeploymentSettings settings;
    // Set before the file is read, because a key or variable that is absent leaves its field
    // untouched.
    settings._connection.Database = DEFAULT_DATABASE;
    // The login travels in every upload: without a word from the deployment it goes encrypted.
    settings._connection.Encryption = eSqlEncryption::Require;
    settings._problem = settings.ReadFile(inFile);
    if (settings._problem.empty())
    {
        settings._problem = settings.ReadEnvironment();
    }
    // The choice waits for the environment, which may supply a service address that the file does
    // not have.
    if (settings._problem.empty())
    {
        settings._problem =
            settings.UsesService() ? settings.CheckService(inFile) : settings.FindMissing(inFile);
    }
    return settings;
}

// Writes the values straight into the members and returns the first problem. Every key is optional
// here, and keys it does not know, such as "study", are ignored; whether enough was given is
// decided after the environment is read.
std::string DeploymentSettings::ReadFile(const std::string& inFile)
{
    std::optional<std::string> text;
    try
    {
        text = TextFile::Read(inFile);
    }
    catch (const std::runtime_error& error)
    {
        return error.what();
    }
    if (!text)
    {
        return "";
    }
    // The parser's message is left out: its excerpt of the text could be the password.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    // With exceptions turned off, the parser reports bad text as a discarded value. An array or a
    // bare number is valid JSON but has no keys to look up.
    if (json.is_discarded() || !json.is_object())
    {
        return "the deployment settings file " + inFile + " is not a JSON object";
    }
    // An absent key keeps the earlier value, but a key with an empty text overwrites it:
    // "database": "" wipes the default, and FindMissing then reports it unless the environment
    // gives a name. A null is not a string and is a problem.
    const auto textOf = [&](const char* inKey, std::string& outValue) -> std::string
    {
        if (!json.contains(inKey))
        {
            return "";
        }
        if (!json.at(inKey).is_string())
        {
            return std::string("\"") + inKey + "\" in " + inFile + " wants a string";
        }
        outValue = json.at(inKey).get<std::string>();
        return "";
    };
    std::string encryption;
    // The list is built in full before the loop starts, so all seven keys are read even when the
    // first is wrong; the problem reported is the first in this order.
    for (std::string problem :
         {textOf("server", _connection.Server), textOf("database", _connection.Database),
          textOf("login", _connection.Login), textOf("password", _connection.Password),
          textOf("encryption", encryption), textOf("service", _serviceUrl), textOf("token", _serviceToken)})
    {
        if (!problem.empty())
        {
            return problem;
        }
    }
    // An empty "encryption" counts as absent and keeps the default.
    if (!encryption.empty() && !ParseEncryption(encryption, _connection.Encryption))
    {
        return "\"encryption\" in " + inFile + ENCRYPTION_PROBLEM;
    }
    if (json.contains("port"))
    {
        const nlohmann::json& port = json.at("port");
        // Refuses negative numbers, fractions and a quoted "1433". The range is tested on 64 bits
        // before narrowing, which would turn 65537 into port 1.
        if (!port.is_number_unsigned() || port.get<uint64_t>() == 0 || port.get<uint64_t>() > 65535)
        {
            return "\"port\" in " + inFile + PORT_PROBLEM;
        }
        _connection.Port = static_cast<uint16_t>(port.get<uint64_t>());
    }
    // Runs before the environment is read, so a password in a file open to others is refused even
    // when a variable would replace it.
    if (!_connection.Password.empty() && OthersMayAccess(inFile))
    {
        return "the deployment settings file " + inFile +
               " holds the database password but other users may access it; make it private to its owner "
               "(chmod 600)";
    }
    return "";
}

std::string DeploymentSettings::ReadEnvironment()
{
    // Each variable is paired with the address of the member it sets, so the assignment changes
    // this object. Since an empty variable counts as unset, the environment can replace a value of
    // the file but not clear it.
    for (const auto& [name, field] :
         {std::pair{ENV_SERVER, &_connection.Server}, std::pair{ENV_DATABASE, &_connection.Database},
          std::pair{ENV_LOGIN, &_connection.Login}, std::pair{ENV_PASSWORD, &_connection.Password},
          std::pair{ENV_SERVICE, &_serviceUrl}, std::pair{ENV_TOKEN, &_serviceToken}})
    {
        if (std::optional<std::string> value = Environment(name))
        {
            *field = std::move(*value);
        }
    }
    if (std::optional<std::string> port = Environment(ENV_PORT); port && !ParsePort(*port, _connection.Port))
    {
        return std::string(ENV_PORT) + PORT_PROBLEM;
    }
    if (std::optional<std::string> encryption = Environment(ENV_ENCRYPTION);
        encryption && !ParseEncryption(*encryption, _connection.Encryption))
    {
        return std::string(ENV_ENCRYPTION) + ENCRYPTION_PROBLEM;
    }
    return "";
}

std::string DeploymentSettings::CheckService(const std::string& inFile)
{
    // Both sources are merged by now, so a server in the file clashes with a service address from
    // the environment too. The database name is not tested, because its default would make every
    // service deployment fail.
    if (!_connection.Server.empty() || !_connection.Login.empty() || !_connection.Password.empty())
    {
        return "the deployment settings name both the upload service and the database; name only one of "
               "them in " +
               inFile + " and the environment";
    }
    // Drops every trailing slash, not just one, which gives the form that ServiceUrl() promises.
    // An address made of slashes alone ends up empty and is refused by the next check.
    while (_serviceUrl.ends_with('/'))
    {
        _serviceUrl.pop_back();
    }
    if (!IsSafeServiceAddress(_serviceUrl))
    {
        return "the upload service's address " + _serviceUrl +
               " must begin with https:// (http:// only for this computer's own 127.0.0.1 or localhost), "
               "since the token and the records travel in it";
    }
    if (_serviceToken.empty())
    {
        return std::string("the deployment settings name the upload service but give no \"token\" (") +
               ENV_TOKEN + "); set it in " + inFile + " or in the environment";
    }
    return "";
}

std::string DeploymentSettings::FindMissing(const std::string& inFile) const
{
    std::vector<std::string> missing;
    // Collects all the gaps so that one message names them together. Port and encryption are not
    // in the list, as they have defaults.
    for (const auto& [value, key, variable] : {std::tuple{&_connection.Server, "server", ENV_SERVER},
                                               std::tuple{&_connection.Database, "database", ENV_DATABASE},
                                               std::tuple{&_connection.Login, "login", ENV_LOGIN},
                                               std::tuple{&_connection.Password, "password", ENV_PASSWORD}})
    {
        if (value->empty())
        {
            // Only the key and its variable are named, as in "server" (SOLVENNE_DB_SERVER), so no
            // value gets into the log.
            missing.push_back(std::string("\"") + key + "\" (" + variable + ")");
        }
    }
    if (missing.empty())
    {
        return "";
    }
    std::string problem = "the deployment settings give no";
    for (size_t i = 0; i < missing.size(); ++i)
    {
        problem += (i == 0 ? " " : ", ") + missing[i];
    }
    return problem + "; set them in " + inFile +
           " or in the environment, or name the upload service instead (\"service\" and \"token\")";
}
