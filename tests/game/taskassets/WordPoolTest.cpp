/*
 * Checks how a pool's comma-separated text becomes a word list and how Initialize splits that list
 * into shown and never-shown words. Tests build pools through MakePool, which loads them from JSON
 * as real assets, then call Initialize with a percentage, a shuffle flag and a word limit and read
 * the lists back. Drawing and shuffling use the shared Random, so its seed decides the outcome,
 * and tests that compare or repeat draws set it themselves. The later tests cover the critical
 * word, which must be in the list but never shown.
 */
#include "game/taskassets/WordPool.h"
#include "engine/core/AssetStore.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/TextFile.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{
class WordPoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssetStore::Clear();
        AssetStore::RegisterType<WordPool>();
        // A fixed seed makes the random draws of each test the same in every run.
        Random::Seed(1234);
    }

    // Loads a pool with an id of its own, so one test can hold several pools at the same time. A
    // null critical word leaves the field out of the JSON altogether, which differs from passing a
    // blank one. A pool that is refused leaves this method as an AssetError. The lists are not
    // ready for use until the test calls Initialize.
    WordPool& MakePool(const std::string& inText, const nlohmann::json& inCriticalWord = nullptr)
    {
        const std::string id = "Pool_" + std::to_string(++_made);
        nlohmann::json pool = {{"id", id}, {"Pool", inText}};
        if (!inCriticalWord.is_null())
        {
            pool["CriticalWord"] = inCriticalWord;
        }
        AssetStore::LoadText("test.json", nlohmann::json{{"WordPool", {pool}}}.dump());
        return AssetStore::Get<WordPool>(id);
    }

    static bool Contains(const std::vector<std::string>& inWords, const std::string& inWord)
    {
        return std::find(inWords.begin(), inWords.end(), inWord) != inWords.end();
    }

    // Words(3) gives w0, w1, w2. The words are all different, so tests can look one up by its text
    // alone.
    static std::vector<std::string> Words(int inCount)
    {
        std::vector<std::string> words;
        for (int i = 0; i < inCount; ++i)
        {
            words.push_back("w" + std::to_string(i));
        }
        return words;
    }

    // Joins the words with commas and no spaces. A word containing a comma would become two
    // entries.
    static std::string PoolText(const std::vector<std::string>& inWords)
    {
        std::string text;
        for (const std::string& word : inWords)
        {
            text += (text.empty() ? "" : ",") + word;
        }
        return text;
    }

    // The shown and never-shown words together are exactly the list's words.
    static void ExpectPartition(const WordPool& inPool)
    {
        // Works on copies, since sorting must not disturb the pool's own order.
        std::vector<std::string> together = inPool.CorrectWords();
        together.insert(together.end(), inPool.WrongWords().begin(), inPool.WrongWords().end());
        std::vector<std::string> all = inPool.AllWords();
        // Sorting both sides makes the comparison ignore order but still count repeats, so a word
        // that is lost, added or in both lists fails.
        std::sort(together.begin(), together.end());
        std::sort(all.begin(), all.end());
        EXPECT_EQ(together, all);
    }

    int _made = 0;
};
} // namespace

TEST_F(WordPoolTest, ShownCountsForTheDefaultPercentage)
{
    // Pairs of pool size and words shown at 0.8. The counts are not a plain rounding: 8 words show
    // 7, which is 6.4 rounded up, but 40 words show 33 although 0.8 * 40 is 32. Replacing the
    // stepwise sum with one multiplication would change such entries.
    const std::vector<std::pair<int, int>> shownByCount = {
        {1, 1},  {2, 2},   {3, 3},   {4, 4},   {5, 4},   {6, 5},   {7, 6},   {8, 7},   {9, 8},
        {10, 8}, {12, 10}, {15, 12}, {20, 16}, {25, 20}, {30, 24}, {40, 33}, {50, 41}, {60, 49}};
    for (bool shuffle : {false, true})
    {
        for (const auto& [count, shown] : shownByCount)
        {
            WordPool& pool = MakePool(PoolText(Words(count)));
            // A limit of 0 uses the whole pool.
            pool.Initialize(0.8f, shuffle, 0);
            EXPECT_EQ(pool.GetAllWordSize(), count);
            EXPECT_EQ(static_cast<int>(pool.CorrectWords().size()), shown) << count << " words";
            ExpectPartition(pool);
        }
    }
}

TEST_F(WordPoolTest, WithoutShufflingTheListKeepsPoolOrder)
{
    WordPool& pool = MakePool(PoolText(Words(10)));
    pool.Initialize(0.8f, false, 0);

    EXPECT_EQ(pool.AllWords(), Words(10));
    ASSERT_EQ(pool.CorrectWords().size(), 8u);
    ASSERT_EQ(pool.WrongWords().size(), 2u);
    std::vector<std::string> unshown;
    // Collects the words that were not shown, in pool order, so the comparison below also fixes
    // the order of WrongWords.
    for (const std::string& word : Words(10))
    {
        if (std::find(pool.CorrectWords().begin(), pool.CorrectWords().end(), word) ==
            pool.CorrectWords().end())
        {
            unshown.push_back(word);
        }
    }
    EXPECT_EQ(pool.WrongWords(), unshown);
}

TEST_F(WordPoolTest, TheWordLimitCutsThePool)
{
    struct Case
    {
        int PoolSize;
        int Limit;
        int Words;
        int Shown;
    };
    // The limit applies before the percentage: 30 words limited to 12 show 10, since 0.8 * 12 =
    // 9.6 is rounded up. A limit above the pool size changes nothing, and 0 or a negative limit
    // means no limit.
    for (const Case& c :
         {Case{30, 12, 12, 10}, Case{25, 40, 25, 20}, Case{10, 0, 10, 8}, Case{10, -3, 10, 8}})
    {
        for (bool shuffle : {false, true})
        {
            WordPool& pool = MakePool(PoolText(Words(c.PoolSize)));
            pool.Initialize(0.8f, shuffle, c.Limit);
            EXPECT_EQ(pool.GetAllWordSize(), c.Words) << c.PoolSize << " limit " << c.Limit;
            EXPECT_EQ(static_cast<int>(pool.CorrectWords().size()), c.Shown)
                << c.PoolSize << " limit " << c.Limit;
            ExpectPartition(pool);
            // Without shuffling the limit keeps the beginning of the pool. The comparison runs
            // over the cut list only, so the longer list of all words may go on past it.
            if (!shuffle)
            {
                const auto all = Words(c.PoolSize);
                EXPECT_TRUE(std::equal(pool.AllWords().begin(), pool.AllWords().end(), all.begin()));
            }
        }
    }
}

TEST_F(WordPoolTest, PercentagesAreClampedAndAtLeastOneWordIsShown)
{
    // Zero and negative percentages both show one word. Above 1 the whole list is shown and
    // nothing more, as the last case checks with 3.0.
    for (float percentage : {0.0f, -0.5f})
    {
        WordPool& pool = MakePool(PoolText(Words(10)));
        pool.Initialize(percentage, true, 0);
        EXPECT_EQ(pool.CorrectWords().size(), 1u) << percentage;
    }
    WordPool& pool = MakePool(PoolText(Words(10)));
    pool.Initialize(3.0f, true, 0);
    EXPECT_EQ(pool.CorrectWords().size(), 10u);
}

// For these counts the rounded sum of all steps stays below 1, so drawing must end once every word is chosen.
TEST_F(WordPoolTest, AllWordsAreShownAtFullPercentageEvenWhenTheSumFallsShort)
{
    for (int count : {12, 19, 23, 27, 40, 41})
    {
        WordPool& pool = MakePool(PoolText(Words(count)));
        pool.Initialize(1.0f, false, 0);
        EXPECT_EQ(static_cast<int>(pool.CorrectWords().size()), count);
        EXPECT_TRUE(pool.WrongWords().empty());
    }
}

TEST_F(WordPoolTest, SpacesAroundAndInsideWordsAreTidied)
{
    WordPool& pool = MakePool("cat, dog,  sun  , ice   cream");
    pool.Initialize(1.0f, false, 0);
    EXPECT_EQ(pool.AllWords(), (std::vector<std::string>{"cat", "dog", "sun", "ice cream"}));
    // Pool() still returns the text as it was written; only the word list is tidied.
    EXPECT_EQ(pool.Pool(), "cat, dog,  sun  , ice   cream");
}

TEST_F(WordPoolTest, EmptyEntriesAreLeftOutWithOneWarningNamingThePool)
{
    // The capture has to exist before the pool is made, because the warning comes while the asset
    // loads, not from Initialize.
    LogCapture log;
    // Four entries here are empty or blank: before cat, after cat, the spaces and the one after
    // the last comma. They share a single warning.
    WordPool& pool = MakePool(",cat,, dog ,   ,");

    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Level, eLogLevel::Warning);
    EXPECT_NE(log.Lines()[0].Text.find("'" + pool.Id() + "'"), std::string::npos);
    pool.Initialize(1.0f, false, 0);
    EXPECT_EQ(pool.AllWords(), (std::vector<std::string>{"cat", "dog"}));

    log.Clear();
    MakePool("cat,dog");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(WordPoolTest, APoolWithoutWordsGivesEmptyLists)
{
    // Loading does not refuse a pool without words, and Initialize must cope with it although the
    // rule of at least one shown word cannot be met.
    WordPool& pool = MakePool(" , ,");
    pool.Initialize(0.8f, true, 0);
    EXPECT_TRUE(pool.AllWords().empty());
    EXPECT_TRUE(pool.CorrectWords().empty());
    EXPECT_TRUE(pool.WrongWords().empty());
}

TEST_F(WordPoolTest, AWordNamedTwiceCountsAsTwoEntries)
{
    WordPool& pool = MakePool("a, b, a");
    pool.Initialize(1.0f, false, 0);
    EXPECT_EQ(std::count(pool.CorrectWords().begin(), pool.CorrectWords().end(), "a"), 2);

    // Showing one "a" takes the first "a" out of the never-shown words.
    bool sawA = false;
    // At 0 percent exactly one of the three entries is shown. Seeds are tried until that one is
    // "a"; the final check on sawA makes sure the comparison inside really ran.
    for (std::uint32_t seed = 0; seed < 50 && !sawA; ++seed)
    {
        Random::Seed(seed);
        pool.Initialize(0.0f, false, 0);
        if (pool.CorrectWords() == std::vector<std::string>{"a"})
        {
            sawA = true;
            EXPECT_EQ(pool.WrongWords(), (std::vector<std::string>{"b", "a"}));
        }
    }
    EXPECT_TRUE(sawA);
}

TEST_F(WordPoolTest, InitializeReplacesTheListsAndOldCopiesKeepTheirContent)
{
    WordPool& pool = MakePool(PoolText(Words(20)));
    pool.Initialize(0.8f, false, 5);
    // This is a copy, so it must still hold five words after the next Initialize has rebuilt the
    // pool's own list.
    const std::vector<std::string> oldWords = pool.AllWords();

    // Going from 5 words to 10 works only if each Initialize starts from the full pool and not
    // from the list the last one cut.
    pool.Initialize(0.5f, false, 10);

    EXPECT_EQ(oldWords, Words(5));
    EXPECT_EQ(pool.GetAllWordSize(), 10);
    EXPECT_EQ(pool.CorrectWords().size(), 5u);
    ExpectPartition(pool);
}

TEST_F(WordPoolTest, TheSameSeedGivesTheSameList)
{
    WordPool& pool = MakePool(PoolText(Words(20)));
    Random::Seed(99);
    pool.Initialize(0.8f, true, 12);
    // Both results are copied. References would follow the second Initialize and compare the lists
    // with themselves.
    const auto all = pool.AllWords();
    const auto shown = pool.CorrectWords();
    // The first run used up random numbers, so the seed is set again right before the second. The
    // lists then match only if Initialize also ignores the order the first shuffle left behind.
    Random::Seed(99);
    pool.Initialize(0.8f, true, 12);
    EXPECT_EQ(pool.AllWords(), all);
    EXPECT_EQ(pool.CorrectWords(), shown);
}

TEST_F(WordPoolTest, TheShippedPoolsCoverEveryLanguageWithCleanLists)
{
    LogCapture log;
    AssetStore::LoadText("wordpools.json",
                         TextFile::Read(std::string(SOLVENNE_ASSET_DIR) + "/wordpools.json").value_or(""));
    // An empty entry in any pool would have logged a warning while loading.
    EXPECT_TRUE(log.Lines().empty());

    for (const std::string language : {"English", "Chinese", "Malay", "Tamil"})
    {
        int pools = 0;
        for (WordPool* pool : AssetStore::All<WordPool>())
        {
            // Searching backwards from position 0 can match only at the start, so this tests
            // whether the id begins with the language name and an underscore.
            if (pool->Id().rfind(language + "_", 0) != 0)
            {
                continue;
            }
            ++pools;
            pool->Initialize(1.0f, false, 0);
            auto words = pool->AllWords();
            EXPECT_GE(words.size(), 12u) << pool->Id();
            // Sorting the copy puts equal words side by side, which adjacent_find needs to notice
            // a repeat.
            std::sort(words.begin(), words.end());
            EXPECT_EQ(std::adjacent_find(words.begin(), words.end()), words.end())
                << pool->Id() << " repeats a word";
        }
        EXPECT_GE(pools, 2) << language;
    }
}

TEST_F(WordPoolTest, TheCriticalWordIsNeverShownAndAlwaysInTheListWhateverTheSeedAndSettings)
{
    struct Case
    {
        float Percentage;
        bool Shuffle;
        int Limit;
    };
    // w7 is the eighth word, so the limits 6, 4, 2 and 1 would all cut it off if the list were
    // simply shortened.
    WordPool& pool = MakePool(PoolText(Words(16)), "w7");
    for (const Case& c : {Case{0.8f, true, 0}, Case{1.0f, true, 0}, Case{0.8f, true, 6}, Case{1.0f, false, 4},
                          Case{0.8f, false, 2}, Case{0.0f, true, 1}})
    {
        // The seed is set before each Initialize, so a failure can be repeated from the seed and
        // limit in its message.
        for (std::uint32_t seed = 0; seed < 200; ++seed)
        {
            Random::Seed(seed);
            pool.Initialize(c.Percentage, c.Shuffle, c.Limit);
            ASSERT_FALSE(Contains(pool.CorrectWords(), "w7")) << "seed " << seed << " limit " << c.Limit;
            ASSERT_TRUE(Contains(pool.AllWords(), "w7")) << "seed " << seed << " limit " << c.Limit;
            ASSERT_FALSE(pool.CorrectWords().empty()) << "seed " << seed << " limit " << c.Limit;
            ExpectPartition(pool);
        }
    }
}

// The critical word takes one of the never-shown places: the list is as long and as many words are shown as
// in a list without one, and a limit keeps the critical word where the pool has it.
TEST_F(WordPoolTest, ACriticalWordKeepsTheListsLengthsAndThePoolOrder)
{
    struct Case
    {
        int Limit;
        float Percentage;
        std::vector<std::string> Words;
        std::size_t Shown;
    };
    // With 10 words and w7 critical, full percentage shows 9, because w7 is held back. Limit 4
    // keeps w0 to w2 and gives the last place to w7. Limit 8 already reaches w7, so the list is
    // just the first eight words. Limit 1 grows to two words, since one must be shown and the
    // critical word cannot be it.
    for (const Case& c : {Case{0, 0.8f, Words(10), 8}, Case{0, 1.0f, Words(10), 9},
                          Case{4, 1.0f, {"w0", "w1", "w2", "w7"}, 3}, Case{8, 0.8f, Words(8), 7},
                          Case{1, 0.0f, {"w0", "w7"}, 1}})
    {
        WordPool& plain = MakePool(PoolText(Words(10)));
        WordPool& critical = MakePool(PoolText(Words(10)), "w7");
        plain.Initialize(c.Percentage, false, c.Limit);
        critical.Initialize(c.Percentage, false, c.Limit);

        EXPECT_EQ(critical.AllWords(), c.Words) << "limit " << c.Limit;
        EXPECT_EQ(critical.CorrectWords().size(), c.Shown) << "limit " << c.Limit;
        // The two counts agree only while the plain pool also leaves words unshown. At full
        // percentage it shows all 10 and the critical pool 9.
        if (c.Limit == 0 && c.Percentage < 1.0f)
        {
            EXPECT_EQ(critical.CorrectWords().size(), plain.CorrectWords().size());
        }
    }
}

TEST_F(WordPoolTest, ACriticalWordThePoolCannotUseStopsLoadingNamingTheFileAndField)
{
    struct Case
    {
        const char* Pool;
        nlohmann::json CriticalWord;
        const char* Problem;
    };
    // "cat, cat" has two entries but one distinct word, so making it critical would leave nothing
    // to show. The blank word is refused as empty, and the number 3 because it is not text; for
    // that case only the field name is checked.
    for (const Case& c :
         {Case{"cat, dog", "cow", "'cow' is not one of the pool's words"}, Case{"cat, dog", "  ", "is empty"},
          Case{"cat, cat", "cat", "the pool's only word"}, Case{"cat, dog", 3, "CriticalWord"}})
    {
        // Stays as it is if loading succeeds, and then the three searches below fail.
        std::string message = "no error";
        try
        {
            MakePool(c.Pool, c.CriticalWord);
        }
        catch (const AssetError& error)
        {
            message = error.what();
        }
        EXPECT_NE(message.find("test.json"), std::string::npos) << message;
        EXPECT_NE(message.find("CriticalWord"), std::string::npos) << message;
        EXPECT_NE(message.find(c.Problem), std::string::npos) << message;
    }
}

TEST_F(WordPoolTest, ACriticalWordIsComparedAfterTheSameTidyingAsThePool)
{
    // The pool has three spaces inside the word and the critical word has spaces around it. Both
    // become "ice cream" before they are compared.
    WordPool& pool = MakePool("ice   cream, cone, cold", " ice cream ");
    EXPECT_EQ(pool.CriticalWord(), "ice cream");
    pool.Initialize(1.0f, false, 0);
    // Two of the three words are shown even at full percentage, as the critical one is held back.
    EXPECT_EQ(pool.CorrectWords().size(), 2u);
    EXPECT_FALSE(Contains(pool.CorrectWords(), "ice cream"));
}
