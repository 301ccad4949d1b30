/*
 * Checks how text is cut into clusters and where a line may break between them. Split yields
 * clusters that carry byte offsets, a kind and a common flag, and CanBreakBetween takes two
 * neighbouring clusters from that result. The tables cover both steps by script, each case
 * comparing the whole result for a short text.
 */
#include "engine/render/TextSegmenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string> ClusterTexts(std::string_view inText)
{
    std::vector<std::string> texts;
    for (const TextCluster& cluster : TextSegmenter::Split(inText))
    {
        // Begin and End are byte offsets with End exclusive. The std::string constructor that
        // takes a string_view is explicit, which emplace_back allows and push_back would not.
        texts.emplace_back(inText.substr(cluster.Begin, cluster.End - cluster.Begin));
    }
    return texts;
}
} // namespace

struct ClusterCase
{
    // Becomes part of the test name, so it must be unique in its table and hold only letters,
    // digits or underscores.
    const char* Name;
    std::string Text;
    std::vector<std::string> Clusters;
};

class TextClusterTest : public testing::TestWithParam<ClusterCase>
{
};

TEST_P(TextClusterTest, SplitsIntoUserPerceivedCharacters)
{
    EXPECT_EQ(ClusterTexts(GetParam().Text), GetParam().Clusters);
}

// In "தமிழ் " the last virama is followed by a space, so it closes its own cluster and the space
// stays separate. Flags pair up from the left, so four regional indicators give two clusters. The
// malformed literal is written in two pieces because a hex escape takes in every hex digit after
// it, and "b" is one.
INSTANTIATE_TEST_SUITE_P(
    Scripts, TextClusterTest,
    testing::Values(
        ClusterCase{"Latin", "Kata", {"K", "a", "t", "a"}},
        ClusterCase{"Chinese", "记忆。", {"记", "忆", "。"}},
        // Vowel signs and the virama stay with their consonant; a virama before a consonant holds it too.
        ClusterCase{"TamilVowelSigns", "கொழுக்கட்டை", {"கொ", "ழு", "க்க", "ட்டை"}},
        ClusterCase{"TamilConjunct", "க்ஷ ஸ்ரீ", {"க்ஷ", " ", "ஸ்ரீ"}},
        ClusterCase{"TamilWordEndingInVirama", "தமிழ் ", {"த", "மி", "ழ்", " "}},
        ClusterCase{"EmojiWithPresentationSelector", "✈️⭐", {"✈️", "⭐"}},
        ClusterCase{"ZeroWidthJoinerSequence", "👨‍👩‍👧!", {"👨‍👩‍👧", "!"}},
        ClusterCase{"SkinToneModifier", "👍🏽a", {"👍🏽", "a"}},
        ClusterCase{"FlagPairs", "🇲🇾🇸🇬", {"🇲🇾", "🇸🇬"}},
        ClusterCase{"CombiningAccent", "e\xCC\x81t", {"e\xCC\x81", "t"}},
        ClusterCase{"CarriageReturnLineFeed", "a\r\nb", {"a", "\r\n", "b"}},
        // A broken byte becomes one cluster of its own and decoding goes on.
        ClusterCase{"MalformedByte",
                    "a\xFF"
                    "b",
                    {"a", "\xFF", "b"}}),
    [](const testing::TestParamInfo<ClusterCase>& inInfo) { return inInfo.param.Name; });

TEST(TextSegmenterTest, KindsTellSpacesChineseAndEmojiApart)
{
    const std::vector<TextCluster> clusters = TextSegmenter::Split("a 中🍎\n✈︎1");
    // The seven clusters are the letter, the space, the ideograph, the apple, the newline, the
    // plane with its selector, and the digit. The count is asserted first because the checks below
    // index up to 6.
    ASSERT_EQ(clusters.size(), 7u);
    EXPECT_EQ(clusters[0].Kind, eClusterKind::Letter);
    EXPECT_EQ(clusters[1].Kind, eClusterKind::Space);
    EXPECT_EQ(clusters[2].Kind, eClusterKind::Ideograph);
    EXPECT_EQ(clusters[3].Kind, eClusterKind::Emoji);
    EXPECT_EQ(clusters[4].Kind, eClusterKind::Newline);
    EXPECT_EQ(clusters[5].Kind, eClusterKind::Letter) << "a text presentation selector asks for a text glyph";
    EXPECT_TRUE(clusters[6].IsCommon);
    EXPECT_FALSE(clusters[0].IsCommon);
}

struct BreakCase
{
    const char* Name;
    std::string Text;
    // For each cluster after the first: may a line break before it?
    std::vector<bool> Breaks;
};

class TextBreakTest : public testing::TestWithParam<BreakCase>
{
};

TEST_P(TextBreakTest, BreaksOnlyWhereTheScriptAllows)
{
    const std::vector<TextCluster> clusters = TextSegmenter::Split(GetParam().Text);
    std::vector<bool> breaks;
    // Starting at 1 gives one answer fewer than there are clusters, with breaks[i - 1] telling
    // whether a line may start at cluster i. Empty text gives no answers.
    for (size_t i = 1; i < clusters.size(); ++i)
    {
        breaks.push_back(TextSegmenter::CanBreakBetween(clusters[i - 1], clusters[i]));
    }
    EXPECT_EQ(breaks, GetParam().Breaks);
}

// In "ab  cd" the break is allowed only after the last space, before "c", so a line never starts
// with a space. In "好，是。" the one break falls after the comma.
INSTANTIATE_TEST_SUITE_P(
    Rules, TextBreakTest,
    testing::Values(BreakCase{"AfterSpacesOnly", "ab  cd", {false, false, false, true, false}},
                    BreakCase{"BetweenChineseCharacters", "记住词语", {true, true, true}},
                    BreakCase{"NotBeforeClosingPunctuation", "好，是。", {false, true, false}},
                    BreakCase{"NotAfterOpeningPunctuation", "（中）", {false, false}},
                    BreakCase{"AroundEmoji", "a🍎🍌b", {true, true, true}},
                    BreakCase{"TamilOnlyAtSpaces", "வணக்கம் நண்பா", {false, false, false, false, true, false}}),
    [](const testing::TestParamInfo<BreakCase>& inInfo) { return inInfo.param.Name; });
