#include "game/taskassets/Study.h"
#include "engine/core/AssetStore.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class StudyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssetStore::Clear();
        AssetStore::RegisterType<Study>();
    }
    void TearDown() override { AssetStore::Clear(); }

    static std::string ErrorOf(const std::string& inStudyObject)
    {
        try
        {
            AssetStore::LoadText("trial.json", R"({"Study": [)" + inStudyObject + "]}");
        }
        catch (const AssetError& error)
        {
            return error.what();
        }
        return "no error";
    }
};
} // namespace

TEST_F(StudyTest, AStudyNamesItsIdVersionAndLockAndTheLastLoadedIsInForce)
{
    EXPECT_EQ(Study::Current(), nullptr);
    AssetStore::LoadText("a.json", R"({"Study": [{"id": "Pilot", "Version": 1, "SettingsLocked": false}]})");
    AssetStore::LoadText("b.json",
                         R"({"Study": [{"id": "Main-2027", "Version": 3, "SettingsLocked": true}]})");

    ASSERT_NE(Study::Current(), nullptr);
    EXPECT_EQ(Study::Current()->Id(), "Main-2027");
    EXPECT_EQ(Study::Current()->Version, 3);
    EXPECT_TRUE(Study::Current()->SettingsLocked);
}

TEST_F(StudyTest, AFieldThatIsUnknownMissingOrWrongStopsLoadingNamingTheFileAndField)
{
    struct Case
    {
        const char* Object;
        const char* Field;
        const char* Problem;
    };
    for (const Case& c : {
             Case{R"({"id": "S", "Version": 1, "SettingsLocked": true, "Distractors": 4})", "Distractors",
                  "unknown field"},
             Case{R"({"id": "S", "Version": 1, "SettingsLocked": true, "settingslocked": false})",
                  "settingslocked", "unknown field"},
             Case{R"({"id": "S", "SettingsLocked": true})", "Version", "missing"},
             Case{R"({"id": "S", "Version": 0, "SettingsLocked": true})", "Version", "1 or more"},
             Case{R"({"id": "S", "Version": 1.5, "SettingsLocked": true})", "Version", "an integer"},
             Case{R"({"id": "S", "Version": 1})", "SettingsLocked", "missing"},
             Case{R"({"id": "S", "Version": 1, "SettingsLocked": "yes"})", "SettingsLocked", "a boolean"},
         })
    {
        const std::string message = ErrorOf(c.Object);
        EXPECT_NE(message.find("trial.json"), std::string::npos) << message;
        EXPECT_NE(message.find(std::string("field '") + c.Field + "'"), std::string::npos) << message;
        EXPECT_NE(message.find(c.Problem), std::string::npos) << message;
        // Nothing of a refused study is in force.
        EXPECT_EQ(Study::Current(), nullptr) << message;
        AssetStore::Clear();
    }
}
