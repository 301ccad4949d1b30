/*
 * Loads small JSON studies and checks which one Study::Current returns, how their fields are read
 * and how bad fields are refused. Good input is loaded directly and read back through
 * Study::Current. Bad input goes through ErrorOf, which turns the AssetError into text that must
 * name the field and the problem. The asset store and the current study are reached through static
 * calls and outlive a test, so the fixture clears the store before and after each one.
 */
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
    // Clearing here as well keeps a study loaded by the last test from staying in force for tests
    // of other fixtures in the same process.
    void TearDown() override { AssetStore::Clear(); }

    // Wraps one study object in a whole asset file, loads it as trial.json and returns the message
    // of the refusal. A load that succeeds gives "no error", which contains none of the expected
    // texts, so the caller's checks fail. Exceptions of other types are not caught and fail the
    // test themselves.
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
    // The store is not cleared between the two loads: the later study takes over while the earlier
    // one is still loaded.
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
    // Each object is a valid study with one fault. The second case shows that field names are
    // case-sensitive: "settingslocked" is refused as unknown even though the correctly spelled
    // field is also there.
    for (const Case& c : {
             Case{R"({"id": "S", "Version": 1, "SettingsLocked": true, "Distractor": 4})", "Distractor",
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
        // The quotes are part of the search, so the message has to give the exact field name and
        // not just a longer word containing it.
        EXPECT_NE(message.find(std::string("field '") + c.Field + "'"), std::string::npos) << message;
        EXPECT_NE(message.find(c.Problem), std::string::npos) << message;
        // Nothing of a refused study is in force.
        EXPECT_EQ(Study::Current(), nullptr) << message;
        // Gives the next case an empty store. The type is not registered again, so the loop relies
        // on the registration outlasting Clear.
        AssetStore::Clear();
    }
}

TEST_F(StudyTest, AStudyWithoutProtocolFieldsIsTheGameAsItStands)
{
    AssetStore::LoadText("a.json", R"({"Study": [{"id": "Plain", "Version": 1, "SettingsLocked": false}]})");
    const Study& study = *Study::Current();
    EXPECT_EQ(study.TestMode, Study::eTestMode::Select);
    EXPECT_FALSE(study.Confidence);
    EXPECT_FALSE(study.RememberKnow);
    EXPECT_EQ(study.Distractors, 0);
    // The duration is optional rather than zero, so a study that leaves it out can be told from
    // one that sets it.
    EXPECT_FALSE(study.WordDuration.has_value());
    EXPECT_EQ(study.BlankInterval, 0.0f);
    EXPECT_FALSE(study.CleanCut);
    EXPECT_FALSE(study.AllOptionsAtOnce);
    EXPECT_FALSE(study.HasSession());
    EXPECT_EQ(study.Feedback, Study::eFeedback::FalseWords);
}

TEST_F(StudyTest, EveryProtocolFieldIsRead)
{
    // Where the test above states a default, the value here differs from it, so a field the loader
    // skipped would show. TestMode has to be "old-new" because Confidence and RememberKnow are
    // refused without it.
    AssetStore::LoadText("a.json", R"({"Study": [{"id": "Recognition", "Version": 2, "SettingsLocked": true,
        "TestMode": "old-new", "Confidence": true, "RememberKnow": true, "Distractors": 6, "WordDuration": 1.5,
        "BlankInterval": 0.5, "CleanCut": true, "AllOptionsAtOnce": true, "ListCount": 3,
        "ListOrder": "balanced", "Feedback": "neutral"}]})");
    const Study& study = *Study::Current();
    EXPECT_EQ(study.TestMode, Study::eTestMode::OldNew);
    EXPECT_TRUE(study.Confidence);
    EXPECT_TRUE(study.RememberKnow);
    EXPECT_EQ(study.Distractors, 6);
    EXPECT_EQ(study.WordDuration, 1.5f);
    EXPECT_EQ(study.BlankInterval, 0.5f);
    EXPECT_TRUE(study.CleanCut);
    EXPECT_TRUE(study.AllOptionsAtOnce);
    EXPECT_EQ(study.ListCount, 3);
    EXPECT_EQ(study.ListOrder, Study::eListOrder::Balanced);
    EXPECT_EQ(study.Feedback, Study::eFeedback::Neutral);
}

TEST_F(StudyTest, AProtocolThatCannotBeAppliedStopsLoadingNamingTheField)
{
    struct Case
    {
        const char* Fields;
        const char* Field;
        const char* Problem;
    };
    // The first Confidence case leaves TestMode out and is still refused, because the default mode
    // is "select"; the RememberKnow case names that mode outright. The limits differ between the
    // two times: WordDuration must be above 0, while BlankInterval may be 0 but not negative.
    for (const Case& c : {
             Case{R"("TestMode": "recognition")", "TestMode", R"(one of "select", "old-new")"},
             Case{R"("TestMode": 2)", "TestMode", "a string"},
             Case{R"("Confidence": true)", "Confidence", "old-new"},
             Case{R"("TestMode": "select", "RememberKnow": true)", "RememberKnow", "old-new"},
             Case{R"("Distractors": -1)", "Distractors", "0 or more"},
             Case{R"("Distractors": 2.5)", "Distractors", "an integer"},
             Case{R"("WordDuration": 0)", "WordDuration", "more than 0"},
             Case{R"("BlankInterval": -0.5)", "BlankInterval", "0 seconds or more"},
             Case{R"("CleanCut": "yes")", "CleanCut", "a boolean"},
             Case{R"("ListCount": -2)", "ListCount", "0 (no session) or more"},
             Case{R"("ListOrder": "shuffled")", "ListOrder", R"("random", "fixed", "balanced")"},
             Case{R"("Feedback": "none")", "Feedback", R"("false-words", "neutral")"},
         })
    {
        // The opening part is a valid study ending in a comma, so Fields must hold at least one
        // name and value and no braces of its own.
        const std::string message =
            ErrorOf(std::string(R"({"id": "S", "Version": 1, "SettingsLocked": true, )") + c.Fields + "}");
        EXPECT_NE(message.find(std::string("field '") + c.Field + "'"), std::string::npos) << message;
        EXPECT_NE(message.find(c.Problem), std::string::npos) << message;
        EXPECT_EQ(Study::Current(), nullptr) << message;
        AssetStore::Clear();
    }
}
