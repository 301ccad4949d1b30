/*
 * Checks how the fields of a study change the way words and options appear. Each study is written
 * as JSON text and loaded into the asset store before the round starts. The tests then advance in
 * single steps and look at the canvas between them, because an overlap or a half-faded word may
 * last only a few frames, while listeners on the manager's events record times and the end of the
 * display.
 */
#include "MemoryListFixture.h"

#include "engine/core/Time.h"
#include "game/taskassets/Study.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// How a study presents a list, in the bare task of the memory list fixture.
class StudyPresentationTest : public MemoryListTest
{
protected:
    // The last study loaded is the one in force.
    void LoadStudy(const std::string& inFields)
    {
        // The counter gives each study in a test its own id, Presentation1 and then Presentation2,
        // so a later one doesn't reuse an earlier id or file name.
        const std::string id = "Presentation" + std::to_string(++_studies);
        // The fields are pasted in after a comma, so they must be at least one complete JSON
        // member without a trailing comma.
        AssetStore::LoadText(id + ".json", R"({"Study": [{"id": ")" + id +
                                               R"(", "Version": 1, "SettingsLocked": true, )" + inFields +
                                               "}]}");
    }

    // The word objects on screen now.
    int WordsOnScreen()
    {
        int count = 0;
        for (GameObject* word : Canvas().FindChild("Words")->Children())
        {
            count += word->ActiveInHierarchy() ? 1 : 0;
        }
        return count;
    }

private:
    int _studies = 0;
};
} // namespace

TEST_F(StudyPresentationTest, ACleanCutWithABlankShowsEachWordAloneAndWholeThenNothingForTheBlank)
{
    LoadStudy(R"("BlankInterval": 0.5, "CleanCut": true)");
    std::vector<double> shownAt;
    std::vector<double> hiddenAt;
    // Listeners are added before the list starts, so that the first word's event is recorded too.
    Manager->OnWordDisplayed.AddListener([&shownAt](std::string)
                                         { shownAt.push_back(Time::TimeSinceStart()); });
    Manager->OnWordHidden.AddListener([&hiddenAt] { hiddenAt.push_back(Time::TimeSinceStart()); });
    bool finished = false;
    Manager->OnFinishedDisplayingWords.AddListener([&finished] { finished = true; });
    Manager->StartMemoryList();
    int mostWords = 0;
    bool blankShowedAWord = false;
    bool wordNotWhole = false;
    while (!finished && StepUntil([&] { return finished; }, 1) == 1)
    {
        mostWords = std::max(mostWords, WordsOnScreen());
        // Equal counts mean the last word shown has been hidden again: 3 shown and 3 hidden is a
        // blank, 3 and 2 is a word on screen. The test for empty leaves out the time before the
        // first word.
        const bool inBlank = hiddenAt.size() == shownAt.size() && !hiddenAt.empty();
        blankShowedAWord = blankShowedAWord || (inBlank && WordsOnScreen() > 0);
        for (GameObject* word : Canvas().FindChild("Words")->Children())
        {
            // Once set, the flag stays set, so a single frame with a partly transparent word is
            // enough to fail the test.
            wordNotWhole = wordNotWhole || (word->ActiveInHierarchy() &&
                                            word->GetComponent<Animator>()->Current().Alpha < 1.0f);
        }
    }
    // The loop also ends when StepUntil returns something other than 1, so the finish is checked
    // separately.
    ASSERT_TRUE(finished);
    const std::size_t shown = Manager->CurrentWordPool()->CorrectWords().size();
    ASSERT_EQ(shownAt.size(), shown);
    ASSERT_EQ(hiddenAt.size(), shown);
    EXPECT_EQ(mostWords, 1) << "never two words on screen";
    EXPECT_FALSE(blankShowedAWord);
    EXPECT_FALSE(wordNotWhole) << "a clean cut neither fades in nor out";
    for (std::size_t i = 0; i < shown; ++i)
    {
        // One frame of tolerance, since the events are timed in a game that advances frame by
        // frame.
        EXPECT_NEAR(hiddenAt[i] - shownAt[i], Settings.WordDisplayRate, FRAME) << i;
        // The last word has no successor to measure a blank against.
        if (i + 1 < shown)
        {
            EXPECT_NEAR(shownAt[i + 1] - hiddenAt[i], 0.5, FRAME) << i;
        }
    }
}

TEST_F(StudyPresentationTest, WithoutAStudyWordsCrossFadeAsTheGameHasThem)
{
    std::vector<double> hidden;
    // Only whether the list stays empty matters here, so the value stored is arbitrary.
    Manager->OnWordHidden.AddListener([&hidden] { hidden.push_back(0.0); });
    int mostWords = 0;
    bool finished = false;
    Manager->OnFinishedDisplayingWords.AddListener([&finished] { finished = true; });
    Manager->StartMemoryList();
    while (!finished && StepUntil([&] { return finished; }, 1) == 1)
    {
        mostWords = std::max(mostWords, WordsOnScreen());
    }
    EXPECT_EQ(mostWords, 2) << "the word fading out under the next";
    EXPECT_TRUE(hidden.empty());
}

TEST_F(StudyPresentationTest, AllOptionsAtOnceAreWholeInTheirFirstFrame)
{
    struct Case
    {
        const char* Fields;
        bool AllWhole;
    };
    for (const Case& c :
         {Case{R"("AllOptionsAtOnce": true)", true}, Case{R"("AllOptionsAtOnce": false)", false}})
    {
        SCOPED_TRACE(c.Fields);
        LoadStudy(c.Fields);
        PlayUntilOptions();
        Frame();
        bool allWhole = true;
        for (Option* option : Spawner->ResponseOptions())
        {
            // One option below full alpha turns the result false, which is what the case without
            // the field expects.
            allWhole = allWhole && option->GetGameObject().GetComponent<Animator>()->Current().Alpha == 1.0f;
        }
        EXPECT_EQ(allWhole, c.AllWhole);
        // Ends this round so that the next case plays a new one under its own study.
        Manager->ResetRound();
    }
}
