/*
 * Checks which font a piece of text is drawn with, and how wide and high it comes out. Text is
 * split into clusters, and ChooseFace picks a face for a cluster, given the face of the one
 * before, so the tests pass that face along as they go. Faces are known by their place in the
 * list, and several tests use the fixed places of the default list: 0 for Latin, 1 for Tamil, 2
 * for Chinese and 3 for emoji. The fonts must be installed, because real glyphs are measured.
 */
#include "engine/render/FontStack.h"

#include "engine/core/LogCapture.h"
#include "engine/render/TextSegmenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct ScriptSample
{
    const char* Language;
    // The font every letter of the sample must come from (spaces and punctuation may stay with another).
    const char* ExpectedFont;
    std::vector<std::string> Words;
};

// Several samples mix in digits, punctuation or spaces, which may be drawn with another font than
// the letters.
const std::vector<ScriptSample> SAMPLES = {
    {"English", "Noto Sans", {"Remember the words", "Memory list", "Play again?", "Score: 100%", "Level 3"}},
    {"Malay", "Noto Sans", {"Ingat perkataan ini", "Kucing", "Permainan", "Selamat datang!", "Tahap"}},
    {"Chinese", "WenQuanYi Micro Hei", {"请记住这些词语。", "苹果", "记忆列表", "再玩一次？", "等级（三）"}},
    {"Tamil", "Noto Sans Tamil", {"வணக்கம்", "சொற்களை நினைவில் கொள்ளுங்கள்", "பூனை", "கொழுக்கட்டை", "ஸ்ரீ க்ஷ"}},
    {"Emoji",
     "Noto Color Emoji",
     {"🍎", "🍌", "🍇", "🍓", "🐶", "🐱", "🐭", "🐰", "⚽", "🏀", "🚗", "✈️", "⭐", "🌙"}},
};

class FontStackTest : public testing::Test
{
protected:
    FontStack _fonts{FontStack::DefaultFaces()};
};
} // namespace

// No character of the four languages or of the card emoji may fall to a font without it (a box).
TEST_F(FontStackTest, EveryCharacterOfEachScriptComesFromAFontThatHasIt)
{
    for (int face = 0; face < _fonts.FaceCount(); ++face)
    {
        // Stops the test here, since a missing font would send its text to others and cause many
        // failures that hide the reason.
        ASSERT_TRUE(_fonts.IsAvailable(face)) << _fonts.Description(face).Name << " is not installed";
    }
    for (const ScriptSample& sample : SAMPLES)
    {
        for (const std::string& word : sample.Words)
        {
            // -1 means that nothing came before, so a word does not inherit the font of the last
            // one.
            int previous = -1;
            for (const TextCluster& cluster : TextSegmenter::Split(word))
            {
                const int face = _fonts.ChooseFace(cluster, previous);
                // Begin and End are byte positions in the UTF-8 text, so they fit substr directly.
                const std::string text = word.substr(cluster.Begin, cluster.End - cluster.Begin);
                EXPECT_TRUE(_fonts.Provides(face, cluster.Base))
                    << sample.Language << " \"" << text << "\" in " << _fonts.Description(face).Name;
                // Common characters belong to no single script, so for them it is enough that the
                // chosen font has the glyph.
                if (!cluster.IsCommon && cluster.Kind != eClusterKind::Space)
                {
                    EXPECT_EQ(_fonts.Description(face).Name, sample.ExpectedFont)
                        << sample.Language << " \"" << text << "\"";
                }
                previous = face;
            }
        }
    }
}

TEST_F(FontStackTest, PunctuationStaysInTheFontOfItsText)
{
    // The comma, the space and the digit follow Tamil letters and must stay in the Tamil font,
    // although the Latin font comes earlier in the list.
    const std::vector<TextCluster> clusters = TextSegmenter::Split("வணக்கம், 1");
    int previous = -1;
    std::vector<std::string> faces;
    for (const TextCluster& cluster : clusters)
    {
        previous = _fonts.ChooseFace(cluster, previous);
        faces.push_back(_fonts.Description(previous).Name);
    }
    for (const std::string& face : faces)
    {
        EXPECT_EQ(face, "Noto Sans Tamil");
    }
}

// HarfBuzz needs the script to reorder Tamil vowel signs; our fonts carry it.
TEST_F(FontStackTest, TamilIsShapedWithItsScript)
{
    const int tamil = 1;
    // Guards the fixed place in the list, so that a reordering fails here and not in the widths
    // below.
    ASSERT_EQ(_fonts.Description(tamil).Script, "Taml");
    const std::string word = "கொழுக்கட்டை";
    const float shaped = _fonts.MeasureRun(tamil, 40, false, word);

    // The copy differs in its script alone, so a difference in width can come from nothing else.
    FontFaceSpec withoutScript = _fonts.Description(tamil);
    withoutScript.Script.clear();
    FontStack plain({withoutScript});
    // The Tamil face is at place 0 here, as it is the sole face of this stack.
    const float unshaped = plain.MeasureRun(0, 40, false, word);
    EXPECT_GT(shaped, 0.0f);
    // Shaping can make the word wider or narrower depending on the font, so the test asks for a
    // difference, not a direction.
    EXPECT_NE(shaped, unshaped);
}

TEST_F(FontStackTest, EmojiAreScaledFromTheirBitmapSize)
{
    const int emoji = 3;
    ASSERT_TRUE(_fonts.Description(emoji).IsEmoji);
    SurfacePtr small = _fonts.RenderRun(emoji, 40, false, "🍎");
    SurfacePtr large = _fonts.RenderRun(emoji, 218, false, "🍎");
    // Stops before the surfaces are read, since a failed rendering gives an empty pointer.
    ASSERT_TRUE(small && large);
    // The strike is 109 pixels to the em; a glyph image is 136 by 128 at that size.
    EXPECT_NEAR(small->h, 128 * 40 / 109.0, 1.0);
    // 218 is twice 109, so the image is twice its own height: 2 * 128 = 256. At size 40 the same
    // rule gives about 47.
    EXPECT_NEAR(large->h, 256, 1.0);
    // Two emoji side by side take twice the advance of one, about 99.8 pixels, which shows that
    // widths are scaled like images.
    EXPECT_NEAR(_fonts.MeasureRun(emoji, 40, false, "🍎🍎"), 2 * 136 * 40 / 109.0f, 1.0f);
    EXPECT_NEAR(_fonts.Metrics(emoji, 40, false).Ascent, 101 * 40 / 109.0f, 0.5f);
}

TEST_F(FontStackTest, BoldIsWiderThanRegular)
{
    EXPECT_GT(_fonts.MeasureRun(0, 40, true, "Memory"), _fonts.MeasureRun(0, 40, false, "Memory"));
    // WenQuanYi has no bold file and is emboldened.
    EXPECT_GE(_fonts.MeasureRun(2, 40, true, "记忆"), _fonts.MeasureRun(2, 40, false, "记忆"));
}

TEST(FontStackMissingTest, AMissingFontIsLoggedOnceAndItsTextFallsBack)
{
    LogCapture log;
    // The file does not exist, so the face stays in the list without a font behind it.
    FontFaceSpec missing{"Nowhere Sans", {"/nonexistent/NowhereSans.ttf"}, {}, 0, "Latn", 0, false};
    // The missing face comes first and would be the choice for Latin text, so the letter has to
    // fall through to place 1.
    FontStack fonts({missing, FontStack::DefaultFaces()[0]});
    EXPECT_FALSE(fonts.IsAvailable(0));
    EXPECT_TRUE(fonts.IsAvailable(1));
    const TextCluster letter = TextSegmenter::Split("a")[0];
    EXPECT_EQ(fonts.ChooseFace(letter, -1), 1);
    // Measuring with a missing face gives a width of 0. It also touches that face once more, which
    // must not log a second error.
    EXPECT_EQ(fonts.MeasureRun(0, 40, false, "abc"), 0.0f);

    int errors = 0;
    for (const LogCapture::Line& line : log.Lines())
    {
        errors +=
            line.Level == eLogLevel::Error && line.Text.find("Nowhere Sans") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(errors, 1);
}

TEST(FontStackMissingTest, ACharacterNoFontHasIsReportedOnce)
{
    LogCapture log;
    // With the Latin font alone, no face has the Tamil letter U+0B95.
    FontStack fonts({FontStack::DefaultFaces()[0]});
    const TextCluster tamil = TextSegmenter::Split("க")[0];
    fonts.ChooseFace(tamil, -1);
    // The same letter again must stay silent; otherwise text drawn in each frame would fill the
    // log.
    fonts.ChooseFace(tamil, -1);
    int warnings = 0;
    for (const LogCapture::Line& line : log.Lines())
    {
        warnings += line.Text.find("U+0B95") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1);
}
