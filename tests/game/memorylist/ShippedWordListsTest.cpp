/*
 * Checks the shipped word lists for size, distinct words and id prefix, and compares them with the
 * table in docs/word-lists.md. Each test starts the game with the real assets and reads the pools
 * from the asset store. The comparison runs both ways, from pools to document and back, so neither
 * side can hold a list the other lacks.
 */
#include "engine/core/AssetStore.h"
#include "engine/core/TextFile.h"
#include "game/localization/Language.h"
#include "game/localization/LanguagePack.h"
#include "game/taskassets/WordPool.h"
#include "scenes/GameStartup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace
{
// The theme word of every pool, as the word-list document names it for the studies that cite the lists.
std::map<std::string, std::string> DocumentedThemes()
{
    std::ifstream file(std::string(SOLVENNE_SOURCE_DIR) + "/docs/word-lists.md");
    std::stringstream text;
    // If the document can't be read the text stays empty and so does the map, and the lookup of
    // the first pool then fails the test.
    text << file.rdbuf();
    const std::string content = text.str();
    std::map<std::string, std::string> themes;
    // Matches a table row whose first cell is an id in backticks: "| `ab_1` | river |" gives ab_1
    // and river. Heading and divider rows without backticks are passed over.
    const std::regex row(R"(\| `(\w+)` \| ([^|]+?) \|)");
    for (auto it = std::sregex_iterator(content.begin(), content.end(), row); it != std::sregex_iterator();
         ++it)
    {
        themes[(*it)[1]] = (*it)[2];
    }
    return themes;
}

std::vector<std::string> WordsOf(WordPool& inPool)
{
    inPool.Initialize(1.0f, false, 0);
    return inPool.AllWords();
}

class ShippedWordListsTest : public ::testing::Test
{
protected:
    void SetUp() override { GameStartup::Start(SOLVENNE_ASSET_DIR); }
};

TEST_F(ShippedWordListsTest, EveryLanguageHasAtLeastSixListsOfFifteenToTwentyDistinctWords)
{
    const LanguagePack& pack = AssetStore::Get<LanguagePack>("Languages");
    ASSERT_EQ(pack.Languages.size(), 4u);
    for (const Language* language : pack.Languages)
    {
        EXPECT_GE(language->WordPools().size(), 6u) << language->Id();
        for (WordPool* pool : language->WordPools())
        {
            const std::vector<std::string> words = WordsOf(*pool);
            EXPECT_GE(words.size(), 15u) << pool->Id();
            EXPECT_LE(words.size(), 20u) << pool->Id();
            // A set drops repeats, so 15 words with one of them twice would give 14 against 15.
            EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), words.size()) << pool->Id();
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test.
            EXPECT_EQ(pool->Id().rfind(language->Id() + "_", 0), 0u) << pool->Id();
        }
    }
}

TEST_F(ShippedWordListsTest,
       EachListHoldsItsDocumentedThemeWordFirstAsItsCriticalWordAndEveryListIsDocumented)
{
    const std::map<std::string, std::string> themes = DocumentedThemes();
    std::set<std::string> shipped;
    for (WordPool* pool : AssetStore::All<WordPool>())
    {
        shipped.insert(pool->Id());
        const auto theme = themes.find(pool->Id());
        // Has to be fatal, as the lines below dereference the iterator.
        ASSERT_NE(theme, themes.end()) << pool->Id() << " is not in docs/word-lists.md";
        EXPECT_EQ(WordsOf(*pool).front(), theme->second) << pool->Id();
        EXPECT_EQ(pool->CriticalWord(), theme->second) << pool->Id();
    }
    for (const auto& [id, theme] : themes)
    {
        EXPECT_TRUE(shipped.contains(id)) << id << " is documented but not shipped";
    }
}
} // namespace
