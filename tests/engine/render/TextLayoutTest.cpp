/*
 * Checks line breaking and run placement with a fake font, so widths can be worked out by counting
 * clusters. FixedWidthLayout wraps a TextLayout built from two callbacks, one that picks a face
 * for a cluster and one that measures a run. The table-driven cases compare the text of each line,
 * while the later tests look at faces, positions and widths directly.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A font where every cluster is 10 wide; face 0 for ASCII, face 1 for everything else.
class FixedWidthLayout
{
public:
    // The measure callback splits the run again and counts clusters, not bytes, so a Tamil
    // syllable of several code points is as wide as one Latin letter.
    FixedWidthLayout()
        : _layout([](const TextCluster& inCluster, int) { return inCluster.Base < 0x80 ? 0 : 1; },
                  [](int, std::string_view inRun) { return 10.0f * TextSegmenter::Split(inRun).size(); })
    {
    }

    std::vector<std::string> Lines(std::string_view inText, float inMaxWidth) const
    {
        std::vector<std::string> lines;
        for (const TextLine& line : _layout.Build(inText, inMaxWidth))
        {
            std::string text;
            // A line holds one run per stretch of the same face, with Begin and End as byte
            // offsets into inText. Joining the runs gives the visible line, so spaces dropped at a
            // break are missing from it.
            for (const TextRun& run : line.Runs)
            {
                text += inText.substr(run.Begin, run.End - run.Begin);
            }
            lines.push_back(text);
        }
        return lines;
    }

    std::vector<TextLine> Build(std::string_view inText, float inMaxWidth) const
    {
        return _layout.Build(inText, inMaxWidth);
    }

private:
    TextLayout _layout;
};
} // namespace

struct WrapCase
{
    const char* Name;
    std::string Text;
    // Zero turns wrapping off, and only explicit newlines then end a line.
    float MaxWidth;
    std::vector<std::string> Lines;
};

class TextWrapTest : public testing::TestWithParam<WrapCase>
{
};

TEST_P(TextWrapTest, BreaksLinesAsTheScriptAllows)
{
    EXPECT_EQ(FixedWidthLayout().Lines(GetParam().Text, GetParam().MaxWidth), GetParam().Lines);
}

// With 110 of width, "sila ingat" takes 100 and "perkataan" 90; adding " ini" would make 130, so
// "ini" gets its own line. With 20, "你好" would fit, but the comma may not start a line, so "好"
// moves down with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapTest,
    testing::Values(
        WrapCase{"FitsOnOneLine", "the words", 100.0f, {"the words"}},
        WrapCase{"EnglishAtSpaces", "remember the words", 100.0f, {"remember", "the words"}},
        WrapCase{"SpacesHangAtTheLineEnd", "ab    cd", 30.0f, {"ab", "cd"}},
        WrapCase{"MalayAtSpaces", "sila ingat perkataan ini", 110.0f, {"sila ingat", "perkataan", "ini"}},
        WrapCase{"ChineseBetweenCharacters", "请记住这些词语", 30.0f, {"请记住", "这些词", "语"}},
        WrapCase{"ChinesePunctuationStaysWithItsCharacter", "你好，世界", 20.0f, {"你", "好，", "世界"}},
        WrapCase{"TamilWordsAreNotSplitWhenTheyFit", "வணக்கம் நண்பா", 50.0f, {"வணக்கம்", "நண்பா"}},
        // A word wider than the line breaks between clusters, never inside one.
        WrapCase{"OverlongTamilWordBreaksBetweenClusters", "கொழுக்கட்டை", 20.0f, {"கொழு", "க்கட்டை"}},
        WrapCase{"OverlongLatinWord", "abcdefgh", 30.0f, {"abc", "def", "gh"}},
        WrapCase{"ExplicitLineBreaks", "one\ntwo\n\nthree", 0.0f, {"one", "two", "", "three"}},
        WrapCase{"NoWrappingWithoutAWidth", "a long line of text", 0.0f, {"a long line of text"}},
        WrapCase{"EmptyTextIsOneEmptyLine", "", 100.0f, {""}},
        WrapCase{"MixedScripts", "Apple 苹果 🍎", 60.0f, {"Apple", "苹果 🍎"}}),
    [](const testing::TestParamInfo<WrapCase>& inInfo) { return inInfo.param.Name; });

// "ab" covers 0 to 20, "中文" 20 to 40 and "cd" 40 to 60, so each run starts where the one before it
// ended.
TEST(TextLayoutTest, RunsChangeWithTheFontAndAdvanceAlongTheLine)
{
    const std::vector<TextLine> lines = FixedWidthLayout().Build("ab中文cd", 0.0f);
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<TextRun>& runs = lines[0].Runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].Face, 0);
    EXPECT_EQ(runs[1].Face, 1);
    EXPECT_EQ(runs[2].Face, 0);
    EXPECT_FLOAT_EQ(runs[1].X, 20.0f);
    EXPECT_FLOAT_EQ(runs[2].X, 40.0f);
    EXPECT_FLOAT_EQ(lines[0].Width, 60.0f);
}

TEST(TextLayoutTest, TheAdvanceKeepsTrailingSpaces)
{
    const TextLayout layout([](const TextCluster&, int) { return 0; }, [](int, std::string_view inRun)
                            { return 10.0f * TextSegmenter::Split(inRun).size(); });
    EXPECT_FLOAT_EQ(layout.Advance("ab  "), 40.0f);
    EXPECT_FLOAT_EQ(layout.Advance(""), 0.0f);
    // Build leaves the two trailing spaces out of the width, 20 against the 40 that Advance
    // reports for the same text.
    EXPECT_FLOAT_EQ(layout.Build("ab  ", 0.0f)[0].Width, 20.0f);
}

TEST(TextLayoutTest, NoLineIsWiderThanTheWidth)
{
    const std::string text = "Sila ingat semua perkataan ini. 请记住这些词语。 நினைவில் கொள்ளுங்கள்";
    // At 40 and 70 the word "perkataan", 90 wide, must be broken inside; at 130 it fits whole.
    for (float width : {40.0f, 70.0f, 130.0f})
    {
        for (const TextLine& line : FixedWidthLayout().Build(text, width))
        {
            EXPECT_LE(line.Width, width) << "width " << width;
        }
    }
}
