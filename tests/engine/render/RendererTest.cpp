/*
 * Draws small scenes with Renderer and checks chosen pixels of the captured frame through
 * FrameProbe, along with the sizes, insets and counters the renderer reports. The RendererTest
 * fixture begins a fresh 100 by 100 frame before each of its tests, whereas the letterbox, screen
 * shape and scale tests create renderers of their own sizes. A typical test begins a frame, draws,
 * captures and then samples points well away from edges. Tests that draw a second scene call
 * BeginFrame again, so that leftovers of the first cannot satisfy the checks.
 */
#include "engine/render/Renderer.h"

#include "FrameProbe.h"

#include "engine/core/LogCapture.h"

#include <glm/mat3x3.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

namespace
{
const Color BACKGROUND = Color::FromBytes(240, 240, 240);
const Color RED = Color::FromBytes(220, 30, 30);
const Color BLUE = Color::FromBytes(30, 30, 220);
const Rgba BACKGROUND_RGBA{240, 240, 240, 255};

// Compares channel by channel, so each of R, G and B may be off by inTolerance; alpha is ignored.
// This differs from FrameProbe::CountDifferent, which adds the three differences up.
bool Near(Rgba inPixel, Color inColor, int inTolerance = 6)
{
    const SDL_Color expected = inColor.ToSDL();
    return std::abs(inPixel.R - expected.r) <= inTolerance &&
           std::abs(inPixel.G - expected.g) <= inTolerance && std::abs(inPixel.B - expected.b) <= inTolerance;
}

glm::mat3 Translation(float inX, float inY)
{
    // glm matrices are indexed by column first, so transform[2] is the translation column.
    glm::mat3 transform(1.0f);
    transform[2][0] = inX;
    transform[2][1] = inY;
    return transform;
}

glm::mat3 HorizontalScaleAbout(float inScale, float inCenterX)
{
    glm::mat3 transform(1.0f);
    transform[0][0] = inScale;
    // This offset keeps inCenterX in place, since s * c + c * (1 - s) = c. With a scale of -1
    // about 10 the mapping is x' = 20 - x, which swaps 0 and 20.
    transform[2][0] = inCenterX * (1.0f - inScale);
    return transform;
}

// A 100 by 100 reference drawn 1:1 into a headless surface, so logical units are pixels.
class RendererTest : public testing::Test
{
protected:
    void SetUp() override
    {
        _renderer = Renderer::CreateHeadless(100, 100);
        // A fatal failure here makes googletest skip the test body, so the tests can use _renderer
        // without checking it.
        ASSERT_TRUE(_renderer);
        _renderer->SetReferenceSize({100.0f, 100.0f});
        _renderer->BeginFrame(BACKGROUND);
    }

    FrameProbe Capture() { return FrameProbe(_renderer->CaptureFrame()); }

    // A texture whose left half is red and right half blue.
    std::unique_ptr<Texture> TwoToneTexture()
    {
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888));
        const SDL_Rect left{0, 0, 10, 10};
        const SDL_Rect right{10, 0, 10, 10};
        // The same bytes as RED and BLUE, so that samples of the sprite can be compared with those
        // constants.
        SDL_FillRect(surface.get(), &left, SDL_MapRGBA(surface->format, 220, 30, 30, 255));
        SDL_FillRect(surface.get(), &right, SDL_MapRGBA(surface->format, 30, 30, 220, 255));
        return Texture::FromSurface(_renderer->Handle(), surface.get());
    }

    std::unique_ptr<Renderer> _renderer;
};
} // namespace

TEST(RendererLetterboxTest, APortraitReferenceIsCentredWithBarsOnAWideOutput)
{
    auto renderer = Renderer::CreateHeadless(400, 400);
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->ReferenceSize(), Renderer::DEFAULT_REFERENCE_SIZE);
    // 1080 by 1920 in 400 by 400: the height decides the scale.
    EXPECT_NEAR(renderer->Scale(), 400.0f / 1920.0f, 1e-6f);
    // The scale is 400 / 1920 = 0.2083, so the width is 1080 * 0.2083 = 225 and each bar is (400 -
    // 225) / 2 = 87.5 wide. The tolerance of 0.5 around 88 accepts both 87.5 and a position
    // rounded up to 88.
    const Rect viewport = renderer->Viewport();
    EXPECT_NEAR(viewport.W, 225.0f, 0.01f);
    EXPECT_NEAR(viewport.X, 88.0f, 0.5f);

    renderer->BeginFrame(BACKGROUND, {0.0f, 0.0f, 0.0f, 1.0f});
    // The rectangle reaches far past the logical screen on all sides, so red would show at x = 10
    // and x = 390 if drawing were not held inside the viewport.
    renderer->FillRect({-1000.0f, -1000.0f, 5000.0f, 5000.0f}, Paint::Solid(RED));
    FrameProbe frame(renderer->CaptureFrame());
    EXPECT_TRUE(Near(frame.At(10, 200), {0.0f, 0.0f, 0.0f, 1.0f})) << "drawing never reaches the bars";
    EXPECT_TRUE(Near(frame.At(390, 200), {0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(Near(frame.At(200, 200), RED));

    // The viewport's left edge is logical x = 0; the bar in front of it has to be subtracted
    // before dividing by the scale.
    const glm::vec2 corner = renderer->OutputToLogical({viewport.X, 0.0f});
    EXPECT_NEAR(corner.x, 0.0f, 1e-3f);
    // A round trip through both conversions must give the point back, which fails if they disagree
    // about the scale or the offset.
    const glm::vec2 center = renderer->OutputToLogical(renderer->LogicalToOutput({540.0f, 960.0f}));
    EXPECT_NEAR(center.x, 540.0f, 1e-3f);
    EXPECT_NEAR(center.y, 960.0f, 1e-3f);
}

// One output size with the logical size and the viewport expected from it; Viewport is in output
// pixels, Logical in reference units.
struct ScreenShapeCase
{
    const char* Name;
    glm::ivec2 Output;
    glm::vec2 Logical;
    Rect Viewport;
};

TEST(RendererScreenShapeTest, ThePortraitReferenceTakesTheOutputsShapeUpToTwentyOneByNine)
{
    // The logical width stays 1080 while the height follows the output, from 1920 up to 1080 * 21
    // / 9 = 2520. At 720 by 1600 the scale is 2/3, so the height is 1600 / (2/3) = 2400. At 1080
    // by 2700 the limit leaves 2700 - 2520 = 180, a bar of 90 at either end. At 1200 by 1920 the
    // output is too wide, which leaves 60 at either side.
    const ScreenShapeCase cases[] = {
        {"9:16 at half size", {540, 960}, {1080.0f, 1920.0f}, {0.0f, 0.0f, 540.0f, 960.0f}},
        {"18:9", {1080, 2160}, {1080.0f, 2160.0f}, {0.0f, 0.0f, 1080.0f, 2160.0f}},
        {"20:9", {1080, 2400}, {1080.0f, 2400.0f}, {0.0f, 0.0f, 1080.0f, 2400.0f}},
        {"20:9 at two thirds", {720, 1600}, {1080.0f, 2400.0f}, {0.0f, 0.0f, 720.0f, 1600.0f}},
        {"21:9", {1080, 2520}, {1080.0f, 2520.0f}, {0.0f, 0.0f, 1080.0f, 2520.0f}},
        {"taller than 21:9: bars above and below",
         {1080, 2700},
         {1080.0f, 2520.0f},
         {0.0f, 90.0f, 1080.0f, 2520.0f}},
        {"wider than 9:16: bars at the sides",
         {1200, 1920},
         {1080.0f, 1920.0f},
         {60.0f, 0.0f, 1080.0f, 1920.0f}},
    };
    for (const ScreenShapeCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        auto renderer = Renderer::CreateHeadless(c.Output.x, c.Output.y);
        ASSERT_TRUE(renderer);
        EXPECT_NEAR(renderer->LogicalSize().x, c.Logical.x, 0.01f);
        EXPECT_NEAR(renderer->LogicalSize().y, c.Logical.y, 0.01f);
        const Rect viewport = renderer->Viewport();
        EXPECT_NEAR(viewport.X, c.Viewport.X, 0.5f);
        EXPECT_NEAR(viewport.Y, c.Viewport.Y, 0.5f);
        EXPECT_NEAR(viewport.W, c.Viewport.W, 0.5f);
        EXPECT_NEAR(viewport.H, c.Viewport.H, 0.5f);
        // A circle stays a circle: one scale for both axes.
        EXPECT_NEAR(renderer->LogicalToOutput({1.0f, 1.0f}).x - renderer->LogicalToOutput({0.0f, 0.0f}).x,
                    renderer->LogicalToOutput({1.0f, 1.0f}).y - renderer->LogicalToOutput({0.0f, 0.0f}).y,
                    1e-4f);

        // The background covers the logical screen to its bottom edge; only bars stay black.
        renderer->BeginFrame(RED, {0.0f, 0.0f, 0.0f, 1.0f});
        FrameProbe frame(renderer->CaptureFrame());
        const int middle = c.Output.x / 2;
        // The expected viewport offset picks the colour: black where a bar lies at that edge, the
        // background otherwise. Sampling the outermost pixel also catches a background that stops
        // short of the edge.
        EXPECT_TRUE(Near(frame.At(middle, 0), viewport.Y > 0.5f ? Color{0.0f, 0.0f, 0.0f, 1.0f} : RED));
        EXPECT_TRUE(
            Near(frame.At(middle, c.Output.y - 1), viewport.Y > 0.5f ? Color{0.0f, 0.0f, 0.0f, 1.0f} : RED));
        EXPECT_TRUE(
            Near(frame.At(0, c.Output.y / 2), viewport.X > 0.5f ? Color{0.0f, 0.0f, 0.0f, 1.0f} : RED));
    }
}

TEST(RendererScreenShapeTest, ATallestAspectAtTheReferencesShapeLetterboxesEveryTallerOutput)
{
    auto renderer = Renderer::CreateHeadless(1080, 2400);
    ASSERT_TRUE(renderer);
    // 16:9 turned upright is the reference's own 1080 by 1920, so the height may not grow at all.
    // On 2400 rows that leaves 480, split into two bars of 240.
    renderer->SetTallestAspect(16.0f / 9.0f);
    EXPECT_EQ(renderer->LogicalSize(), Renderer::DEFAULT_REFERENCE_SIZE);
    EXPECT_NEAR(renderer->Viewport().Y, 240.0f, 0.5f);
}

// Reported is in output pixels and Expected in logical units. An empty Reported means that the
// platform said nothing, which is not the same as a report of zero.
struct SafeInsetCase
{
    const char* Name;
    glm::ivec2 Output;
    std::optional<glm::vec2> Reported;
    glm::vec2 Expected;
};

TEST(RendererScreenShapeTest, SafeInsetsComeFromThePlatformOrAShareOfATallScreensExtraHeight)
{
    // Without a report the insets are 4% and 2.5% of the logical height: 96 and 60 of 2400. They
    // may not add up to more than the height gained over 1920: at 2000 they would be 80 + 50 = 130
    // against a gain of 80, so both are multiplied by 80 / 130. A report is divided by the scale
    // (60 pixels at scale 0.5 are 120 units) and reduced by the bar, so 150 - 90 = 60, and 40 - 90
    // ends at 0. The last case is held to a quarter of 2400, which is 600.
    const SafeInsetCase cases[] = {
        {"the reference's shape keeps all of it", {1080, 1920}, std::nullopt, {0.0f, 0.0f}},
        {"20:9: the assumed shares", {1080, 2400}, std::nullopt, {96.0f, 60.0f}},
        {"a little taller: the shares shrink to the extra height",
         {1080, 2000},
         std::nullopt,
         {80.0f * 80.0f / 130.0f, 80.0f * 50.0f / 130.0f}},
        {"reported", {1080, 2400}, glm::vec2(120.0f, 40.0f), {120.0f, 40.0f}},
        {"reported zero is no inset", {1080, 2400}, glm::vec2(0.0f, 0.0f), {0.0f, 0.0f}},
        {"reported in pixels of a smaller output", {540, 1200}, glm::vec2(60.0f, 20.0f), {120.0f, 40.0f}},
        {"a bar already covers part of a reported inset",
         {1080, 2700},
         glm::vec2(150.0f, 40.0f),
         {60.0f, 0.0f}},
        {"a report past reason keeps three quarters of the screen",
         {1080, 2400},
         glm::vec2(2000.0f, 0.0f),
         {600.0f, 0.0f}},
    };
    for (const SafeInsetCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        auto renderer = Renderer::CreateHeadless(c.Output.x, c.Output.y);
        ASSERT_TRUE(renderer);
        // An empty value is passed on too, so the cases without a report go through the same call.
        renderer->SetReportedInsets(c.Reported);
        renderer->BeginFrame(BACKGROUND);
        EXPECT_NEAR(renderer->SafeInsets().x, c.Expected.x, 0.01f);
        EXPECT_NEAR(renderer->SafeInsets().y, c.Expected.y, 0.01f);
    }
}

TEST_F(RendererTest, RoundedCornersLeaveTheCornerPixelsUntouched)
{
    _renderer->FillRoundedRect({10.0f, 10.0f, 80.0f, 80.0f}, 20.0f, Paint::Solid(RED));
    FrameProbe frame = Capture();
    // The corner arc has its centre at (30, 30) and a radius of 20. The middle of pixel (11, 11)
    // is 18.5 away on both axes, about 26 in all, and so lies outside the arc.
    EXPECT_TRUE(Near(frame.At(11, 11), BACKGROUND));
    EXPECT_TRUE(Near(frame.At(88, 88), BACKGROUND));
    EXPECT_TRUE(Near(frame.At(50, 50), RED));
    EXPECT_TRUE(Near(frame.At(50, 11), RED)) << "the straight edges reach the bounds";
    EXPECT_TRUE(Near(frame.At(11, 50), RED));
}

TEST_F(RendererTest, APanelIsRasterizedOnceAndFadesWithoutANewImage)
{
    const Rect panel{10.0f, 10.0f, 80.0f, 80.0f};
    _renderer->FillRoundedRect(panel, 20.0f, Paint::Solid(RED));
    _renderer->FillRoundedRect(panel, 20.0f, Paint::Solid(RED));
    // The second, identical draw must reuse the image of the first, so the counter stays at 1.
    EXPECT_EQ(_renderer->Shapes().RasterizedCount(), 1u);

    // Clearing first matters for the blend below: over the old red panel a half transparent red
    // would still look fully red.
    _renderer->BeginFrame(BACKGROUND);
    _renderer->FillRoundedRect(panel, 20.0f, Paint::Solid(RED.WithAlpha(0.5f)));
    EXPECT_EQ(_renderer->Shapes().RasterizedCount(), 1u);
    FrameProbe faded = Capture();
    // Halfway between the two colours is about (230, 135, 135).
    EXPECT_TRUE(Near(faded.At(50, 50), Color::Lerp(BACKGROUND, RED, 0.5f)));

    _renderer->FillRoundedRect(panel, 20.0f, Paint::Solid(BLUE));
    // Unlike a change of alpha, a change of hue makes a new image.
    EXPECT_EQ(_renderer->Shapes().RasterizedCount(), 2u);
}

TEST_F(RendererTest, ATranslucentGradientBlendsOverWhatIsBehind)
{
    _renderer->FillRect({0.0f, 0.0f, 100.0f, 100.0f}, Paint::Solid(BLUE));
    // Both stops are red and only the alpha rises, so the blue beneath shows at the left and is
    // covered at the right.
    _renderer->FillRect({0.0f, 0.0f, 100.0f, 100.0f}, Paint::Gradient(RED.WithAlpha(0.0f), RED));
    FrameProbe frame = Capture();
    EXPECT_TRUE(Near(frame.At(0, 50), BLUE, 10));
    EXPECT_TRUE(Near(frame.At(99, 50), RED, 10));
}

TEST_F(RendererTest, AGradientRunsFromItsStartColourToItsEndColour)
{
    _renderer->FillRect({0.0f, 0.0f, 100.0f, 50.0f}, Paint::Gradient(RED, BLUE));
    // The gradient above is given no angle and runs from left to right; this one is turned by 90
    // degrees.
    _renderer->FillRect({0.0f, 50.0f, 100.0f, 50.0f}, Paint::Gradient(RED, BLUE, 90.0f));
    FrameProbe frame = Capture();
    EXPECT_TRUE(Near(frame.At(0, 25), RED, 10));
    EXPECT_TRUE(Near(frame.At(99, 25), BLUE, 10));
    EXPECT_TRUE(Near(frame.At(50, 25), Color::Lerp(RED, BLUE, 0.5f), 10));
    // The middle of row 51 is 1.5 of 50 rows into the gradient, or 3%. That already moves red and
    // blue by about 6 levels each, hence the wider tolerance.
    EXPECT_TRUE(Near(frame.At(50, 51), RED, 12)) << "a 90 degree gradient runs downward";
    EXPECT_TRUE(Near(frame.At(50, 98), BLUE, 12));
}

TEST_F(RendererTest, FillsShowOnlyTheirShare)
{
    ImageDraw radial;
    radial.Bounds = {0.0f, 0.0f, 100.0f, 100.0f};
    radial.Tint = Paint::Solid(RED);
    radial.Fill = {eFillMethod::Radial, 0.25f, eFillOrigin::Top, true};
    _renderer->DrawImage(radial);
    FrameProbe frame = Capture();
    // The quarter covers x from 50 to 100 and y from 0 to 50. The point at (25, 25) would be
    // filled if the direction were reversed, and (75, 75) if the share were too large.
    EXPECT_TRUE(Near(frame.At(75, 25), RED)) << "a clockwise quarter from the top fills the top right";
    EXPECT_TRUE(Near(frame.At(25, 25), BACKGROUND));
    EXPECT_TRUE(Near(frame.At(75, 75), BACKGROUND));

    _renderer->BeginFrame(BACKGROUND);
    // The copy keeps the bounds and the tint, so the fill is the one thing that differs. Half of
    // 100 puts the edge at x = 50, between the samples at 45 and 55.
    ImageDraw bar = radial;
    bar.Fill = {eFillMethod::Horizontal, 0.5f, eFillOrigin::Left, true};
    _renderer->DrawImage(bar);
    FrameProbe barFrame = Capture();
    EXPECT_TRUE(Near(barFrame.At(45, 50), RED));
    EXPECT_TRUE(Near(barFrame.At(55, 50), BACKGROUND));
}

TEST_F(RendererTest, NestedClipsDrawOnlyInTheirOverlap)
{
    _renderer->PushClip({20.0f, 20.0f, 60.0f, 60.0f});
    // A pushed clip narrows the one before it: x runs from 50 to 80 and y from 20 to 80.
    _renderer->PushClip({50.0f, 0.0f, 50.0f, 100.0f});
    _renderer->FillRect({0.0f, 0.0f, 100.0f, 100.0f}, Paint::Solid(RED));
    _renderer->PopClip();
    // If this clip replaced the outer one instead of narrowing it, 100 blue pixels would appear in
    // the corner and spoil the count at the end.
    _renderer->PushClip({0.0f, 0.0f, 10.0f, 10.0f}); // outside the outer clip: nothing
    _renderer->FillRect({0.0f, 0.0f, 100.0f, 100.0f}, Paint::Solid(BLUE));
    _renderer->PopClip();
    _renderer->PopClip();
    FrameProbe frame = Capture();
    EXPECT_TRUE(Near(frame.At(60, 50), RED));
    EXPECT_TRUE(Near(frame.At(30, 50), BACKGROUND)) << "inside the outer clip only";
    EXPECT_TRUE(Near(frame.At(85, 50), BACKGROUND)) << "inside the inner clip only";
    // The overlap of the first two clips is 30 wide and 60 high. The exact count shows that
    // nothing else was touched anywhere in the frame.
    EXPECT_EQ(frame.CountDifferent({0.0f, 0.0f, 100.0f, 100.0f}, BACKGROUND_RGBA), 30 * 60);
}

TEST_F(RendererTest, TransformsMoveAndMirrorSprites)
{
    std::unique_ptr<Texture> texture = TwoToneTexture();
    ASSERT_TRUE(texture);
    // This transform stays on the stack while the two below are pushed and popped, so all three
    // sprites are moved by (10, 10).
    _renderer->PushTransform(Translation(10.0f, 10.0f));
    _renderer->DrawTexture(*texture, {0.0f, 0.0f, 20.0f, 10.0f});
    // The back of a turning card: a horizontal scale of -1 about the sprite's centre.
    _renderer->PushTransform(Translation(0.0f, 30.0f) * HorizontalScaleAbout(-1.0f, 10.0f));
    // The mirrored sprite again covers x from 10 to 30, now with y from 40 to 50. Its left half
    // shows the texture's blue side.
    _renderer->DrawTexture(*texture, {0.0f, 0.0f, 20.0f, 10.0f});
    _renderer->PopTransform();
    // Half turned: half as wide, still centred.
    _renderer->PushTransform(Translation(0.0f, 60.0f) * HorizontalScaleAbout(0.5f, 10.0f));
    // Scaling by 0.5 about 10 maps 0 to 5 and 20 to 15; the outer move then gives x from 15 to 25
    // and y from 70 to 80. The red tint darkens both halves, so all 100 pixels still differ from
    // the background.
    _renderer->DrawTexture(*texture, {0.0f, 0.0f, 20.0f, 10.0f}, RED.WithAlpha(1.0f));
    _renderer->PopTransform();
    _renderer->PopTransform();
    FrameProbe frame = Capture();
    EXPECT_TRUE(Near(frame.At(12, 15), RED));
    EXPECT_TRUE(Near(frame.At(27, 15), BLUE));
    EXPECT_TRUE(Near(frame.At(12, 45), BLUE)) << "mirrored";
    EXPECT_TRUE(Near(frame.At(27, 45), RED));
    EXPECT_EQ(frame.CountDifferent({0.0f, 70.0f, 100.0f, 10.0f}, BACKGROUND_RGBA), 10 * 10);
    EXPECT_TRUE(Near(frame.At(14, 75), BACKGROUND)) << "the half-width sprite is centred";
    EXPECT_FALSE(Near(frame.At(16, 75), BACKGROUND));
}

TEST_F(RendererTest, TintAndAlphaModulateSprites)
{
    std::unique_ptr<Texture> texture = TwoToneTexture();
    _renderer->DrawTexture(*texture, {0.0f, 0.0f, 20.0f, 10.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
    // The tint multiplies the channels: (220, 30, 30) times (0, 1, 1) leaves (0, 30, 30).
    _renderer->DrawTexture(*texture, {0.0f, 20.0f, 20.0f, 10.0f}, {0.0f, 1.0f, 1.0f, 1.0f});
    FrameProbe frame = Capture();
    EXPECT_TRUE(Near(frame.At(5, 5), BACKGROUND)) << "fully transparent";
    EXPECT_TRUE(Near(frame.At(5, 25), Color::FromBytes(0, 30, 30))) << "red channel taken out";
}

TEST_F(RendererTest, ARotatedRectangleIsDrawnTurned)
{
    // 45 degrees about the centre: the corners of the unrotated square stay empty, the tips reach out.
    const float c = std::sqrt(0.5f);
    glm::mat3 rotation(1.0f);
    // Column 0 is where the x axis goes and column 1 where the y axis goes. With y pointing down
    // this turns clockwise on the screen.
    rotation[0][0] = c;
    rotation[0][1] = c;
    rotation[1][0] = -c;
    rotation[1][1] = c;
    // Read from right to left: the square's centre moves to the origin, the square turns there,
    // and the result moves to (50, 50). In another order it would swing around a different point.
    _renderer->PushTransform(Translation(50.0f, 50.0f) * rotation * Translation(-20.0f, -20.0f));
    _renderer->FillRect({0.0f, 0.0f, 40.0f, 40.0f}, Paint::Solid(BLUE));
    _renderer->PopTransform();
    FrameProbe frame = Capture();
    // The turned square covers the points where |dx| + |dy| is at most 20 * sqrt(2) = 28.3 from
    // the centre. Pixel (32, 32) has 17.5 + 17.5 = 35 and is outside, although the unturned square
    // would cover it. Row 24 lies just below the upper tip at 21.7.
    EXPECT_TRUE(Near(frame.At(32, 32), BACKGROUND));
    EXPECT_TRUE(Near(frame.At(50, 24), BLUE));
    EXPECT_TRUE(Near(frame.At(50, 50), BLUE));
}

TEST_F(RendererTest, LinesAreDrawnAtTheirWidth)
{
    _renderer->DrawLine({10.0f, 50.0f}, {90.0f, 50.0f}, 6.0f, BLUE);
    FrameProbe frame = Capture();
    EXPECT_TRUE(Near(frame.At(50, 50), BLUE));
    // A width of 6 centred on y = 50 covers 47 to 53, so row 45 is clear of it.
    EXPECT_TRUE(Near(frame.At(50, 45), BACKGROUND));
    EXPECT_TRUE(Near(frame.At(5, 50), BACKGROUND));
}

TEST_F(RendererTest, ASavedFrameLoadsBackAsASprite)
{
    _renderer->FillRect({0.0f, 0.0f, 50.0f, 100.0f}, Paint::Solid(RED));
    const std::string path = PictureFolder() + "/two_halves.png";
    ASSERT_TRUE(_renderer->SavePng(path));
    std::shared_ptr<Texture> sprite = _renderer->LoadTexture(path);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Width(), 100);
    // Comparing the pointers, not the pixels, shows that the second call returned the same
    // texture.
    EXPECT_EQ(_renderer->LoadTexture(path), sprite) << "loaded once";

    // Clears the red half that was saved, so red at (10, 10) can come from the sprite alone.
    _renderer->BeginFrame(BACKGROUND);
    _renderer->DrawTexture(*sprite, {0.0f, 0.0f, 50.0f, 50.0f});
    FrameProbe frame = Capture();
    EXPECT_TRUE(Near(frame.At(10, 10), RED));
    // The 100 pixel wide image is drawn at half size, which puts the border between its halves at
    // x = 25.
    EXPECT_TRUE(Near(frame.At(40, 10), BACKGROUND));
}

TEST_F(RendererTest, AMissingImageIsNullAndLoggedOnce)
{
    // Created before the loads so that it sees what they log.
    LogCapture log;
    EXPECT_EQ(_renderer->LoadTexture("/nonexistent/sprite.png"), nullptr);
    // The repeated request must return null again without adding a line; the failure is
    // remembered.
    EXPECT_EQ(_renderer->LoadTexture("/nonexistent/sprite.png"), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Level, eLogLevel::Error);
}

TEST(RendererScaleTest, AWindowAtHalfScaleDrawsHalfThePixelsAndMapsPointsTheSame)
{
    auto window = Renderer::CreateWindowed("Solvenne test", 200, 400);
    ASSERT_TRUE(window) << SDL_GetError();
    window->SetReferenceSize({100.0f, 200.0f});
    window->BeginFrame(BACKGROUND);
    // Taken at full scale, to be compared with the same window point later. At 200 by 400 for a
    // reference of 100 by 200, window point (50, 100) is logical (25, 50).
    const glm::vec2 fullScalePoint = window->WindowToLogical({50.0f, 100.0f});

    window->SetRenderScale(0.5f);
    window->BeginFrame(BACKGROUND);
    // The output shrinks to half the window, so one logical unit is now one output pixel, while
    // window coordinates still span 200 by 400.
    EXPECT_EQ(window->OutputSize(), glm::ivec2(100, 200));
    window->FillRect({0.0f, 0.0f, 50.0f, 200.0f}, Paint::Solid(RED));
    FrameProbe frame(window->CaptureFrame());
    EXPECT_EQ(frame.Width(), 100);
    EXPECT_TRUE(Near(frame.At(10, 100), RED));
    EXPECT_TRUE(Near(frame.At(90, 100), BACKGROUND));
    EXPECT_EQ(window->WindowToLogical({50.0f, 100.0f}), fullScalePoint) << "input maps as at full scale";
    EXPECT_EQ(window->LogicalToWindow(fullScalePoint), glm::vec2(50.0f, 100.0f));
    window->EndFrame();

    // Going back to 1 must restore the full output at the next frame.
    window->SetRenderScale(1.0f);
    window->BeginFrame(BACKGROUND);
    EXPECT_EQ(window->OutputSize(), glm::ivec2(200, 400));
    window->EndFrame();
}

TEST(RendererScaleTest, HeadlessOutputIgnoresTheRenderScale)
{
    auto headless = Renderer::CreateHeadless(120, 240);
    headless->SetRenderScale(0.5f);
    headless->BeginFrame(BACKGROUND);
    // A headless output has the size that was asked for, so captures keep their dimensions
    // whatever the scale is set to.
    EXPECT_EQ(headless->OutputSize(), glm::ivec2(120, 240));
}
