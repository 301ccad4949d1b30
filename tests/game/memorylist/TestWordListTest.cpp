/*
 * Checks that TestWordList::Build mixes the words of a prepared list with distractors from the
 * pools handed to it, labels them by kind and never offers a word twice. The fixture loads its
 * pools into the static AssetStore as JSON text and keeps pointers to them. A round runs in a
 * fixed order, seeding Random, initializing the list and building the test, so that the seed
 * governs whatever the later steps draw.
 */
#include "game/memorylist/TestWordList.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Random.h"
#include "game/taskassets/WordPool.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{
// A studied list with its critical word, two pools the session leaves unstudied (each with its own critical
// word; one shares a word with the list), and a pool the session studies too, which must never give a
// distractor.
class TestWordListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssetStore::Clear();
        AssetStore::RegisterType<WordPool>();
        const nlohmann::json pools = nlohmann::json::array({
            {{"id", "Sleep"},
             {"Pool",
              "sleep, bed, rest, awake, tired, dream, wake, snooze, blanket, doze, slumber, snore, nap"},
             {"CriticalWord", "sleep"}},
            {{"id", "Chair"},
             {"Pool", "chair, table, sit, legs, seat, couch, desk, bed"},
             {"CriticalWord", "chair"}},
            {{"id", "Cold"},
             {"Pool", "cold, hot, snow, warm, winter, ice, wet, frigid"},
             {"CriticalWord", "cold"}},
            {{"id", "Doctor"},
             {"Pool", "doctor, nurse, sick, lawyer, medicine, health"},
             {"CriticalWord", "doctor"}},
        });
        AssetStore::LoadText("pools.json", nlohmann::json{{"WordPool", pools}}.dump());
        List = &AssetStore::Get<WordPool>("Sleep");
        Unstudied = {&AssetStore::Get<WordPool>("Chair"), &AssetStore::Get<WordPool>("Cold")};
        // Doctor sits in the store but is not handed to Build, so one of its words turning up
        // would mean that Build looks for pools by itself.
        StudiedToo = &AssetStore::Get<WordPool>("Doctor");
    }

    void TearDown() override { AssetStore::Clear(); }

    // The round as the manager prepares it: the seed, the list, then its test.
    std::vector<TestWord> Round(std::int32_t inSeed, int inDistractors)
    {
        Random::SeedRound(inSeed);
        List->Initialize(0.8f, true, 0);
        return TestWordList::Build(*List, Unstudied, inDistractors, true);
    }

    static bool Contains(const std::vector<std::string>& inWords, const std::string& inWord)
    {
        return std::find(inWords.begin(), inWords.end(), inWord) != inWords.end();
    }

    WordPool* List = nullptr;
    std::vector<const WordPool*> Unstudied;
    WordPool* StudiedToo = nullptr;
};
} // namespace

TEST_F(TestWordListTest, OverManySeedsEveryWordHasItsKindAndDistractorsComeOnlyFromUnstudiedPools)
{
    // The one critical distractor counts among these five, which leaves four plain ones: the size
    // check adds 5 to the list's words, not 6.
    constexpr int DISTRACTORS = 5;
    for (std::int32_t seed = 1; seed <= 200; ++seed)
    {
        SCOPED_TRACE(seed);
        const std::vector<TestWord> test = Round(seed, DISTRACTORS);
        ASSERT_EQ(test.size(), List->AllWords().size() + DISTRACTORS);
        EXPECT_FALSE(Contains(List->CorrectWords(), "sleep")) << "the critical word is never shown";
        std::set<std::string> seen;
        int unrelatedCritical = 0;
        for (const TestWord& word : test)
        {
            EXPECT_TRUE(seen.insert(word.Word).second) << word.Word << " is offered twice";
            switch (word.Kind)
            {
            case TestWord::eKind::Studied:
                EXPECT_TRUE(Contains(List->CorrectWords(), word.Word)) << word.Word;
                break;
            case TestWord::eKind::Critical:
                EXPECT_EQ(word.Word, "sleep");
                break;
            case TestWord::eKind::Related:
                EXPECT_TRUE(Contains(List->WrongWords(), word.Word)) << word.Word;
                EXPECT_NE(word.Word, "sleep");
                break;
            case TestWord::eKind::UnrelatedCritical:
                ++unrelatedCritical;
                EXPECT_TRUE(word.Word == "chair" || word.Word == "cold") << word.Word;
                break;
            case TestWord::eKind::Unrelated:
                EXPECT_TRUE(Contains(Unstudied[0]->Words(), word.Word) ||
                            Contains(Unstudied[1]->Words(), word.Word))
                    << word.Word;
                EXPECT_NE(word.Word, "chair");
                EXPECT_NE(word.Word, "cold");
                // "bed" of the unstudied Chair pool is a word of the list: it is never an unrelated word.
                EXPECT_NE(word.Word, "bed");
                break;
            }
            EXPECT_FALSE(Contains(StudiedToo->Words(), word.Word))
                << word.Word << " comes from a studied pool";
        }
        EXPECT_EQ(unrelatedCritical, 1);
        // The Critical kind alone can account for this word: the studied words are checked not to
        // hold it, the related ones are compared against it, and it is in neither unstudied pool.
        EXPECT_TRUE(seen.count("sleep") == 1) << "the critical word is always offered";
    }
}

TEST_F(TestWordListTest, TheRoundsSeedReplaysItsTest)
{
    const auto words = [](const std::vector<TestWord>& inTest)
    {
        // Pairs in a vector compare by word, kind and position, so a test with the same words in
        // another order counts as different.
        std::vector<std::pair<std::string, TestWord::eKind>> words;
        for (const TestWord& word : inTest)
        {
            words.emplace_back(word.Word, word.Kind);
        }
        return words;
    };
    const auto first = words(Round(77, 4));
    const auto other = words(Round(78, 4));
    // Round 77 is built again after round 78, so it has to match although another seed's round has
    // used the generator and the list in between.
    EXPECT_EQ(words(Round(77, 4)), first);
    EXPECT_NE(other, first);
}

TEST_F(TestWordListTest, WithoutDistractorsTheTestIsTheListInItsOrderAndNothingIsDrawn)
{
    Random::SeedRound(5);
    List->Initialize(0.8f, true, 0);
    const std::vector<TestWord> test = TestWordList::Build(*List, Unstudied, 0, true);
    // Taken right behind Build, this draw tells how far the sequence has moved. The second half
    // repeats the steps without Build; had Build drawn even once, the two values would come from
    // different positions, and in a range of about a billion they would hardly agree.
    const int nextDraw = Random::Range(0, 1 << 30);
    EXPECT_EQ(TestWordList::Words(test), List->AllWords());

    Random::SeedRound(5);
    List->Initialize(0.8f, true, 0);
    EXPECT_EQ(Random::Range(0, 1 << 30), nextDraw) << "the game without a study draws what it drew before";
}

TEST_F(TestWordListTest, MoreDistractorsThanUnstudiedWordsTakesWhatThereIs)
{
    List->Initialize(0.8f, false, 0);
    // One critical word (never both), and the other words of Chair and Cold but "bed", which is the list's.
    const std::vector<TestWord> test = TestWordList::Build(*List, Unstudied, 40, false);
    // Chair has 8 words, and 6 without its critical word and "bed"; Cold has 8, and 7 without its
    // critical word. That makes the 13, and the 1 is the critical word of one of the two pools, so
    // asking for 40 yields 14.
    EXPECT_EQ(test.size(), List->AllWords().size() + 1 + 13);
}
