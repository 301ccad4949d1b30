/*
 * Takes the "study" entry out of the deployment settings file and resolves it to a path; no entry
 * gives the empty string, an unusable one an exception.
 */
#include "DeploymentStudy.h"

#include "engine/core/AssetError.h"
#include "engine/core/TextFile.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

std::string DeploymentStudy::StudyFile(const std::string& inDeploymentFile)
{
    std::optional<std::string> text;
    try
    {
        text = TextFile::Read(inDeploymentFile);
    }
    catch (const std::runtime_error& error)
    {
        throw AssetError(inDeploymentFile + ": the deployment settings cannot be read: " + error.what());
    }
    if (!text)
    {
        return "";
    }
    // A file that is not JSON is the upload's to report; it names no study.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("study"))
    {
        return "";
    }
    const nlohmann::json& study = json.at("study");
    // The type is tested first, since get<std::string>() throws the JSON library's own error on
    // any other type.
    if (!study.is_string() || study.get<std::string>().empty())
    {
        throw AssetError(inDeploymentFile + ": field 'study': expected the path of a study file");
    }
    const std::filesystem::path path(study.get<std::string>());
    // With "conf/deploy.json", the entry "a.json" gives "conf/a.json". A settings file named
    // without a folder has an empty parent, and the result is then relative to the working
    // directory.
    return path.is_absolute() ? path.string()
                              : (std::filesystem::path(inDeploymentFile).parent_path() / path).string();
}
