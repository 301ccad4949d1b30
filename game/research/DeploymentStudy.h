#pragma once

#include <string>

// The study file a deployment names beside its upload settings: {"study": "my-study.json", ...}. A relative
// path is taken from the deployment settings file's own folder, where a deployment puts its files.
class DeploymentStudy
{
public:
    // Empty when the file is missing or names no study. A "study" that is not a non-empty text throws
    // AssetError naming the file and the field, so the game never starts with another protocol than the one
    // the deployment meant.
    static std::string StudyFile(const std::string& inDeploymentFile);
};
