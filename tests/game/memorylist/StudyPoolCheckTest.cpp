#include "engine/core/AssetError.h"
#include "engine/core/AssetStore.h"
#include "game/taskassets/DisplaySettings.h"
#include "game/taskassets/Study.h"
#include "scenes/GameStartup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
// The start of the game with the shipped assets (English has eight word pools, the other languages six) and
// a study file of the test's own.
class StudyPoolCheckTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        GameStartup::SetStudyFile("");
        std::filesystem::remove(Path());
        AssetStore::Clear();
    }

    static std::string Path()
    {
        return (std::filesystem::temp_directory_path() /
                ("solvenne-pools-" + std::to_string(::getpid()) + ".json"))
            .string();
    }

    // The start's error, or "started".
    static std::string StartWith(const std::string& inFields)
    {
        std::ofstream(Path()) << R"({"Study": [{"id": "Pools", "Version": 1, "SettingsLocked": true, )"
                              << inFields << "}]}";
        GameStartup::SetStudyFile(Path());
        try
        {
            GameStartup::Start(SOLVENNE_ASSET_DIR);
        }
        catch (const AssetError& error)
        {
            return error.what();
        }
        return "started";
    }
};
} // namespace

TEST_F(StudyPoolCheckTest, AStudyTheWordPoolsCannotServeStopsTheStartNamingFileAndField)
{
    struct Case
    {
        const char* Fields;
        const char* Field;
        const char* Problem;
    };
    for (const Case& c : {
             // Chinese, Malay and Tamil have six pools.
             Case{R"("ListCount": 7)", "ListCount", "has 6 word pools"},
             // Six lists leave no pool unstudied for distractors.
             Case{R"("ListCount": 6, "Distractors": 1)", "Distractors", "leaves as few as 0 unstudied words"},
             Case{R"("ListCount": 5, "Distractors": 200)", "Distractors", "200 distractors"},
             // Without a session a list leaves the other five pools of a language unstudied.
             Case{R"("Distractors": 500)", "Distractors", "a session of 1"},
         })
    {
        const std::string message = StartWith(c.Fields);
        EXPECT_NE(message.find(Path()), std::string::npos) << message;
        EXPECT_NE(message.find(std::string("field '") + c.Field + "'"), std::string::npos) << message;
        EXPECT_NE(message.find(c.Problem), std::string::npos) << message;
    }
}

TEST_F(StudyPoolCheckTest, AStudyThePoolsServeStartsWithItsWordDuration)
{
    EXPECT_EQ(StartWith(R"("ListCount": 5, "Distractors": 8, "WordDuration": 2.5)"), "started");
    EXPECT_EQ(AssetStore::Get<DisplaySettings>("DisplaySettings").WordDisplayRate, 2.5f);
    ASSERT_NE(Study::Current(), nullptr);
    EXPECT_EQ(Study::Current()->Id(), "Pools");
}
