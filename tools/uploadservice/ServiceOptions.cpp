/*
 * Turns the JSON configuration file into a ServiceOptions. Keys that are absent leave the defaults
 * of the struct standing, and a value of the wrong type or range throws an invalid_argument naming
 * the key and the file. The rules that span several settings are checked after all keys are read,
 * and the file paths are resolved last.
 */
#include "ServiceOptions.h"

#include "SettingsFile.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace
{
// An empty path stays empty instead of becoming the folder itself, because an empty
// CertificateFile is what selects plain HTTP.
std::string Resolved(const std::filesystem::path& inFolder, const std::string& inPath)
{
    return inPath.empty() || std::filesystem::path(inPath).is_absolute() ? inPath
                                                                         : (inFolder / inPath).string();
}
} // namespace

ServiceOptions ServiceOptions::Load(const std::string& inFile)
{
    const std::string text = SettingsFile::Read(inFile, "the configuration file");
    // With exceptions switched off, a syntax error gives a discarded value, so broken JSON and a
    // list or number at the top level end in the same message.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
    {
        throw std::invalid_argument("the configuration file " + inFile + " is not a JSON object");
    }
    const auto wrong = [&](const char* inKey, const char* inWanted)
    { return std::invalid_argument(std::string("\"") + inKey + "\" in " + inFile + " wants " + inWanted); };
    const auto textOf = [&](const char* inKey, std::string& outValue)
    {
        // On a const json, operator[] must not be used with a key that is not there, so contains()
        // goes first.
        if (!json.contains(inKey))
        {
            return;
        }
        if (!json[inKey].is_string())
        {
            throw wrong(inKey, "a string");
        }
        outValue = json[inKey].get<std::string>();
    };
    // Gives the number, or nothing when the key is absent, so that the caller can tell a missing
    // setting from a 0. The bound inLargest is itself allowed.
    const auto count = [&](const char* inKey, uint64_t inLargest) -> std::optional<uint64_t>
    {
        if (!json.contains(inKey))
        {
            return std::nullopt;
        }
        // The parser marks only integers without a minus sign as unsigned, so -1, 1.5 and "80" in
        // quotes are all refused. The range is checked on the full 64 bits, before a caller
        // narrows the value: 65536 as a port would otherwise become 0.
        if (!json[inKey].is_number_unsigned() || json[inKey].get<uint64_t>() > inLargest)
        {
            throw wrong(inKey, ("a whole number from 0 to " + std::to_string(inLargest)).c_str());
        }
        return json[inKey].get<uint64_t>();
    };

    ServiceOptions options;
    textOf("address", options.Address);
    textOf("certificate", options.CertificateFile);
    textOf("private_key", options.PrivateKeyFile);
    textOf("tokens", options.TokensFile);
    textOf("database", options.DatabaseSettingsFile);
    textOf("trusted_proxy", options.TrustedProxy);
    if (auto port = count("port", 65535))
    {
        options.Port = static_cast<uint16_t>(*port);
    }
    if (auto bytes = count("max_body_bytes", uint64_t{1} << 32))
    {
        options.MaxBodyBytes = static_cast<size_t>(*bytes);
    }
    if (auto rate = count("installation_requests_per_minute", 1'000'000))
    {
        options.InstallationRequestsPerMinute = static_cast<double>(*rate);
    }
    if (auto rate = count("address_requests_per_minute", 1'000'000))
    {
        options.AddressRequestsPerMinute = static_cast<double>(*rate);
    }
    if (auto threads = count("threads", 256))
    {
        options.Threads = static_cast<size_t>(*threads);
    }
    if (auto connections = count("database_connections", 256))
    {
        options.DatabaseConnections = static_cast<size_t>(*connections);
    }
    if (json.contains("allowed_origins"))
    {
        const nlohmann::json& origins = json["allowed_origins"];
        if (!origins.is_array() ||
            !std::all_of(origins.begin(), origins.end(),
                         [](const nlohmann::json& inOrigin) { return inOrigin.is_string(); }))
        {
            throw wrong("allowed_origins", "a list of strings");
        }
        options.AllowedOrigins = origins.get<std::vector<std::string>>();
    }
    if (options.TokensFile.empty() || options.DatabaseSettingsFile.empty())
    {
        throw std::invalid_argument("the configuration file " + inFile +
                                    " must name \"tokens\" and \"database\"");
    }
    // True when exactly one of the two is set; both empty means HTTP, both set HTTPS.
    if (options.CertificateFile.empty() != options.PrivateKeyFile.empty())
    {
        throw std::invalid_argument(
            "the configuration file " + inFile +
            " names only one of \"certificate\" and \"private_key\"; HTTPS needs both");
    }
    // count() lets 0 through because it has a meaning for the port and the request rates, but not
    // here. When both are 0, the message names "threads".
    if (options.Threads == 0 || options.DatabaseConnections == 0)
    {
        throw wrong(options.Threads == 0 ? "threads" : "database_connections", "at least 1");
    }
    // With the file at conf/service.json, "tokens.txt" becomes conf/tokens.txt. A bare file name
    // has an empty parent, which leaves relative paths relative to the working directory.
    const std::filesystem::path folder = std::filesystem::path(inFile).parent_path();
    for (std::string* path : {&options.CertificateFile, &options.PrivateKeyFile, &options.TokensFile,
                              &options.DatabaseSettingsFile})
    {
        *path = Resolved(folder, *path);
    }
    return options;
}
