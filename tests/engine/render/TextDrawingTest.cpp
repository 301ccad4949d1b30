/*
 * Draws labels in several scripts and checks their pixels, the text cache counters and the
 * measured sizes. DrawSample paints the LABELS on white panels, ToOutput converts a label's box
 * into the pixels where it landed, and FrameProbe or InkBounds examines that region. The cache
 * tests depend on the order of their calls, because they compare counters taken before and after a
 * draw.
 */
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"

#include "FrameProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
const Color PAPER = Color::FromBytes(250, 246, 238);
// PAPER in the form that FrameProbe compares with; the two must be changed together.
const Rgba PAPER_RGBA{250, 246, 238, 255};
const Color INK = Color::FromBytes(40, 40, 60);

// Name appears in failure messages; Box is in reference units and serves both as the panel and as
// the text's box.
struct Label
{
    const char* Name;
    std::string Text;
    Rect Box;
    TextStyle Style;
};

// Sets three fields and leaves the others at the defaults of TextStyle. LABELS calls it while it
// is initialized.
TextStyle Style(float inSize, eTextAlign inAlign = eTextAlign::Left, bool inBold = false)
{
    TextStyle style;
    style.Size = inSize;
    style.Align = inAlign;
    style.Bold = inBold;
    return style;
}

// The labels of the sample frame in reference units (1080 by 1920).
const std::vector<Label> LABELS = {
    {"English", "Remember the words", {60, 80, 960, 120}, Style(72, eTextAlign::Left, true)},
    {"Malay", "Ingat perkataan ini dan pilih jawapan yang betul", {60, 240, 960, 240}, Style(60)},
    {"Chinese", "请记住这些词语，然后选出正确的答案。", {60, 520, 960, 240}, Style(60)},
    {"Tamil", "சொற்களை நினைவில் கொள்ளுங்கள் கொழுக்கட்டை ஸ்ரீ", {60, 800, 960, 260}, Style(60)},
    {"Emoji",
     "🍎🍌🍇🍓🐶🐱🐭🐰⚽🏀🚗✈️⭐🌙",
     {60, 1100, 960, 300},
     Style(100, eTextAlign::Center)},
    {"Mixed", "Apple 苹果 ஆப்பிள் 🍎 Epal", {60, 1450, 960, 120}, Style(64, eTextAlign::Center)},
};

// Begins the frame itself but does not end it, so the caller can capture the picture and, for a
// window, call EndFrame afterwards.
void DrawSample(Renderer& ioRenderer)
{
    ioRenderer.BeginFrame(PAPER);
    for (const Label& label : LABELS)
    {
        // The panel goes first, as it would otherwise cover the text.
        ioRenderer.FillRoundedRect(label.Box, 24.0f, Paint::Solid(Color::FromBytes(255, 255, 255)));
        ioRenderer.DrawText(label.Text, label.Box, label.Style, INK);
    }
}

Rect ToOutput(const Renderer& inRenderer, const Rect& inBox)
{
    const glm::vec2 topLeft = inRenderer.LogicalToOutput(inBox.Position());
    // The position takes both scale and offset, the size takes the scale alone. At 540 by 960 the
    // scale is 0.5, so {60, 80, 960, 120} becomes {30, 40, 480, 60}.
    return {topLeft.x, topLeft.y, inBox.W * inRenderer.Scale(), inBox.H * inRenderer.Scale()};
}

// The bounding box, in output pixels, of the pixels of a region that differ from its white panel.
Rect InkBounds(const FrameProbe& inFrame, const Rect& inRegion)
{
    // The starting values lie beyond any pixel, so the first inked one replaces all four. If right
    // is still -1 at the end, nothing was found and the result is an empty Rect.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    // The region is not clipped here and FrameProbe::At does not check its arguments, so it must
    // lie inside the frame.
    for (int y = static_cast<int>(inRegion.Y); y < static_cast<int>(inRegion.Bottom()); ++y)
    {
        for (int x = static_cast<int>(inRegion.X); x < static_cast<int>(inRegion.Right()); ++x)
        {
            const Rgba pixel = inFrame.At(x, y);
            // Red alone is enough, since INK has 40 and the panel 255. Faint edge pixels of 200
            // and above are not counted as ink.
            if (pixel.R < 200)
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Both ends are inclusive: ink from 10 to 19 is 10 pixels wide, hence the + 1.
    return right < 0 ? Rect{}
                     : Rect{static_cast<float>(left), static_cast<float>(top),
                            static_cast<float>(right - left + 1), static_cast<float>(bottom - top + 1)};
}
} // namespace

TEST(TextDrawingTest, EveryScriptDrawsVisibleTextAndEmojiInColour)
{
    auto renderer = Renderer::CreateHeadless(540, 960);
    ASSERT_TRUE(renderer);
    DrawSample(*renderer);
    ASSERT_TRUE(renderer->SavePng(PictureFolder() + "/scripts_540x960.png"));
    FrameProbe frame(renderer->CaptureFrame());
    for (const Label& label : LABELS)
    {
        const Rect region = ToOutput(*renderer, label.Box);
        // The paper showing at the rounded corners counts too, as it differs from white by 5 + 9 +
        // 17 = 31. With a radius of 12 pixels that is only about 124 pixels, so more than 300
        // still needs real ink.
        const int inked = frame.CountDifferent(region, {255, 255, 255, 255});
        EXPECT_GT(inked, 300) << label.Name;
        EXPECT_LT(inked, region.W * region.H / 2) << label.Name << ": text, not a filled block";
    }
    // The emoji and the Chinese label are picked by index, so reordering LABELS breaks these two
    // checks.
    const Rect emoji = ToOutput(*renderer, LABELS[4].Box);
    EXPECT_GT(frame.CountColorful(emoji), 2000) << "the emoji keep their colours";
    // The ink's channels spread by 20 and the paper's by 12, so their blends with white stay far
    // below the limit of 80.
    EXPECT_EQ(frame.CountColorful(ToOutput(*renderer, LABELS[2].Box)), 0) << "text takes the ink colour";
}

TEST(TextDrawingTest, AWindowAndAHeadlessSurfaceGiveTheSamePicture)
{
    auto window = Renderer::CreateWindowed("Solvenne test", 270, 480);
    ASSERT_TRUE(window) << SDL_GetError();
    // Takes the size from the window's real output, because SameAs fails at once when the sizes
    // differ.
    auto headless = Renderer::CreateHeadless(window->OutputSize().x, window->OutputSize().y);
    ASSERT_TRUE(headless);
    DrawSample(*window);
    DrawSample(*headless);
    FrameProbe fromWindow(window->CaptureFrame());
    FrameProbe fromSurface(headless->CaptureFrame());
    // Two blank frames would also be equal, so this first makes sure that something was drawn.
    EXPECT_GT(fromSurface.CountDifferent({0, 0, 270, 480}, PAPER_RGBA), 1000);
    EXPECT_TRUE(fromWindow.SameAs(fromSurface));
    window->EndFrame();
}

TEST(TextDrawingTest, AFrameDrawsItsLabelsFromTheCache)
{
    auto renderer = Renderer::CreateHeadless(540, 960);
    DrawSample(*renderer);
    // A copy of the counters, which later draws do not change.
    const TextRenderer::CacheStats first = renderer->Text().Stats();
    DrawSample(*renderer);
    const TextRenderer::CacheStats second = renderer->Text().Stats();
    EXPECT_EQ(second.Renders, first.Renders) << "nothing shaped or rendered again";
    EXPECT_EQ(second.Misses, first.Misses);
    // Each label needs one lookup in the second frame, and each is found.
    EXPECT_EQ(second.Hits, first.Hits + LABELS.size());

    // A colour change reuses the white run images, tinted when drawn.
    renderer->DrawText(LABELS[0].Text, LABELS[0].Box, LABELS[0].Style, Color::FromBytes(200, 0, 0));
    EXPECT_EQ(renderer->Text().Stats().Renders, first.Renders);
}

TEST(TextDrawingTest, TheCacheIsBounded)
{
    auto renderer = Renderer::CreateHeadless(108, 192);
    // The last argument limits the cache to 4 entries.
    TextRenderer text(renderer->Handle(), FontStack::DefaultFaces(), 4);
    for (int i = 0; i < 10; ++i)
    {
        text.Render("label " + std::to_string(i), 20, false, 1.0f, 0.0f);
    }
    // The ten labels were ten misses and left 6 to 9 in the cache. Label 0 is therefore the
    // eleventh miss and pushes out label 6, while label 9 stays and gives the first hit.
    text.Render("label 0", 20, false, 1.0f, 0.0f);
    EXPECT_EQ(text.Stats().Misses, 11u) << "the oldest entries were dropped";
    text.Render("label 9", 20, false, 1.0f, 0.0f);
    EXPECT_EQ(text.Stats().Hits, 1u);
}

TEST(TextDrawingTest, MeasuredSizesMatchWrappingAndWhatIsDrawn)
{
    // At the reference size the scale is 1, so logical boxes can be used directly as pixel regions
    // below.
    auto renderer = Renderer::CreateHeadless(1080, 1920);
    const TextStyle style = Style(50);
    const glm::vec2 oneLine = renderer->MeasureText("请记住这些词语", style);
    // The seven characters are equally wide, so 60% of the line holds four of them (4 / 7 = 57%)
    // and the other three go to a second line.
    const glm::vec2 wrapped = renderer->MeasureText("请记住这些词语", style, oneLine.x * 0.6f);
    EXPECT_LE(wrapped.x, oneLine.x * 0.6f);
    EXPECT_NEAR(wrapped.y, oneLine.y * 2.0f, 1.0f) << "two lines";
    TextStyle noWrap = style;
    noWrap.Wrap = false;
    // With wrapping off, the limit of 100 has no effect on the measured size.
    EXPECT_EQ(renderer->MeasureText("请记住这些词语", noWrap, 100.0f), oneLine);
    EXPECT_GT(renderer->MeasureText("Memory", Style(50, eTextAlign::Left, true)).x,
              renderer->MeasureText("Memory", style).x);

    // Centred in a box both ways, the ink lies in the middle of the box.
    const Rect box{100.0f, 100.0f, 800.0f, 400.0f};
    TextStyle centred = Style(80, eTextAlign::Center);
    centred.VerticalAlign = eTextVerticalAlign::Middle;
    renderer->BeginFrame({1.0f, 1.0f, 1.0f, 1.0f});
    renderer->DrawText("Hello 你好", box, centred, INK);
    FrameProbe frame(renderer->CaptureFrame());
    const Rect ink = InkBounds(frame, box);
    const glm::vec2 size = renderer->MeasureText("Hello 你好", centred);
    EXPECT_NEAR(ink.Center().x, box.Center().x, 4.0f);
    // The tolerance grows with the line height, because glyphs do not fill the space above and
    // below them evenly.
    EXPECT_NEAR(ink.Center().y, box.Center().y, size.y * 0.2f);
    // The advance includes the side bearings of the first and last glyphs.
    EXPECT_LE(ink.W, size.x);
    EXPECT_GT(ink.W, size.x * 0.9f);
    EXPECT_LT(ink.H, size.y);

    // Starts over, so that InkBounds does not pick up the centred text as well.
    renderer->BeginFrame({1.0f, 1.0f, 1.0f, 1.0f});
    TextStyle right = Style(80, eTextAlign::Right);
    right.VerticalAlign = eTextVerticalAlign::Bottom;
    renderer->DrawText("Hello", box, right, INK);
    const Rect rightInk = InkBounds(FrameProbe(renderer->CaptureFrame()), box);
    EXPECT_NEAR(rightInk.Right(), box.Right(), 8.0f);
    // Ink that starts less than one line height above the bottom edge shows the text was placed
    // there, not at the top or in the middle.
    EXPECT_GT(rightInk.Y, box.Bottom() - size.y);
}
