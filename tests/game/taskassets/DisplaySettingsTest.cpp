/*
 * Checks the settings asset in three ways: its values after loading JSON with few or many fields,
 * the events its setters raise, and the settings file in the asset folder. The loading tests go
 * through the shared AssetStore, which the fixture empties and prepares before each test. The
 * setter test uses a plain local object and needs nothing from the store.
 */
#include "game/taskassets/DisplaySettings.h"
#include "engine/core/AssetStore.h"
#include "engine/core/TextFile.h"

#include <gtest/gtest.h>

namespace
{
class DisplaySettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The store outlives a single test, so assets left by an earlier one are removed before
        // the type is registered for loading.
        AssetStore::Clear();
        AssetStore::RegisterType<DisplaySettings>();
    }
};
} // namespace

TEST_F(DisplaySettingsTest, ANewAssetStartsWithTheDefaultSettings)
{
    AssetStore::LoadText("settings.json", R"({"DisplaySettings": [{"id": "New"}]})");
    const DisplaySettings& settings = AssetStore::Get<DisplaySettings>("New");

    EXPECT_EQ(settings.WordCount, 0);
    EXPECT_EQ(settings.WordDisplayRate, 1.0f);
    EXPECT_EQ(settings.FirstWordDelay, 0.5f);
    EXPECT_EQ(settings.ScoreDelay, 2.0f);
    EXPECT_EQ(settings.FalseWordsDelay, 2.0f);
    EXPECT_EQ(settings.PercentageOfCorrectWords, 0.8f);
    EXPECT_TRUE(settings.ShuffleWords);
    EXPECT_TRUE(settings.LoopList);
    EXPECT_TRUE(settings.Cheats);
    EXPECT_EQ(settings.CardsFadeDuration, 1.5f);
    EXPECT_EQ(settings.DelayBeforeFlippingBackOnWrongMatch, 1.0f);
    EXPECT_TRUE(settings.RandomizeFirstWordPool);
    EXPECT_TRUE(settings.RandomizeFirstCardPool);
}

TEST_F(DisplaySettingsTest, StoredValuesReplaceTheDefaults)
{
    AssetStore::LoadText(
        "settings.json",
        R"({"DisplaySettings": [{"id": "S", "WordCount": 12, "WordDisplayRate": 1.5, "Cheats": false}]})");
    const DisplaySettings& settings = AssetStore::Get<DisplaySettings>("S");
    EXPECT_EQ(settings.WordCount, 12);
    EXPECT_EQ(settings.WordDisplayRate, 1.5f);
    EXPECT_FALSE(settings.Cheats);
    // ScoreDelay is not in the JSON above, so it keeps its default although its neighbours were
    // replaced.
    EXPECT_EQ(settings.ScoreDelay, 2.0f);
}

TEST_F(DisplaySettingsTest, TheSettersStoreAndThenRaiseTheirOwnEvent)
{
    DisplaySettings settings;
    std::vector<std::string> heard;
    // The listener reads the field when the event arrives. The recorded text therefore shows the
    // new value only if the setter stores before it raises.
    settings.OnWordCountChanged.AddListener(
        [&] { heard.push_back("count " + std::to_string(settings.WordCount)); });
    settings.OnWordDisplayRateChanged.AddListener(
        [&] { heard.push_back("rate " + std::to_string(settings.WordDisplayRate)); });

    settings.SetWordCount(15);
    settings.SetWordDisplayRate(2.5f);
    // Setting 15 again must raise the event again: the setter does not skip an unchanged value.
    settings.SetWordCount(15);
    // Writing the field directly raises neither of the two events, so it adds nothing to the
    // recorded list.
    settings.ScoreDelay = 3.0f;

    EXPECT_EQ(heard, (std::vector<std::string>{"count 15", "rate 2.500000", "count 15"}));
}

TEST_F(DisplaySettingsTest, TheShippedSettingsLoad)
{
    AssetStore::LoadText(
        "displaysettings.json",
        TextFile::Read(std::string(SOLVENNE_ASSET_DIR) + "/displaysettings.json").value_or(""));
    // Guards the index 0 below and requires exactly one settings asset in the file.
    ASSERT_EQ(AssetStore::All<DisplaySettings>().size(), 1u);
    EXPECT_EQ(AssetStore::All<DisplaySettings>()[0]->PercentageOfCorrectWords, 0.8f);
}
