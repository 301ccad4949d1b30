/*
 * Checks which study file a deployment's settings lead to. StudyFile gives an empty string when no
 * study is named, a path when one is, and throws an AssetError when the field is there but
 * unusable. Each test writes its settings into a temporary folder and passes their path.
 */
#include "game/research/DeploymentStudy.h"
#include "engine/core/AssetError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

class DeploymentStudyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        _folder = fs::temp_directory_path() / ("solvenne-deployment-" + std::to_string(::getpid()));
        fs::create_directories(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    std::string Deployment(const std::string& inText) const
    {
        const fs::path path = _folder / "DeploymentSettings.json";
        std::ofstream(path) << inText;
        return path.string();
    }

    fs::path _folder;
};
} // namespace

TEST_F(DeploymentStudyTest, TheStudyADeploymentNamesIsFoundBesideItsSettings)
{
    EXPECT_EQ(DeploymentStudy::StudyFile((_folder / "none.json").string()), "");
    EXPECT_EQ(DeploymentStudy::StudyFile(Deployment(R"({"service": "https://example.org", "token": "t"})")),
              "");
    EXPECT_EQ(DeploymentStudy::StudyFile(Deployment("not json")), "") << "the upload reports a broken file";
    // A relative study is resolved against the folder of the settings file, not the working
    // directory; an absolute one is kept as it stands.
    EXPECT_EQ(DeploymentStudy::StudyFile(Deployment(R"({"study": "studies/recognition.json"})")),
              (_folder / "studies/recognition.json").string());
    EXPECT_EQ(DeploymentStudy::StudyFile(Deployment(R"({"study": "/srv/study.json"})")), "/srv/study.json");
}

TEST_F(DeploymentStudyTest, AStudyThatNamesNoFileStopsTheStartNamingTheField)
{
    for (const char* text : {R"({"study": 3})", R"({"study": ""})", R"({"study": ["a.json"]})"})
    {
        const std::string path = Deployment(text);
        try
        {
            DeploymentStudy::StudyFile(path);
            // Reached only if nothing was thrown.
            ADD_FAILURE() << text;
        }
        catch (const AssetError& error)
        {
            const std::string message = error.what();
            EXPECT_NE(message.find(path), std::string::npos) << message;
            EXPECT_NE(message.find("field 'study'"), std::string::npos) << message;
        }
    }
}
