/*
 * Draws the gallery scene, captures one picture of it and checks colours and edges at places
 * worked out from the live scene. The fixture lets 60 frames pass, then keeps that capture for the
 * whole test. A test asks the scene where an object lies, converts the place from logical units to
 * output pixels and reads the picture there. Picture and layout agree only while no further frame
 * runs, so the tests read the scene without advancing it.
 */
#include "GalleryFixture.h"

#include "tests/engine/render/FrameProbe.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/WorldSprite.h"
#include "scenes/gallery/GalleryBoardBuilder.h"

#include <algorithm>
#include <set>
#include <string>

namespace
{

// The gallery a second after it opened (panels faded in, cards face up), as the program's headless
// screenshot shows it. The checks do not compare pixels with a stored picture; they look for what a blank,
// half-drawn or broken frame would lack: controls in their colours where they are laid out, text in every
// label, colour emoji on the cards.
class GalleryScreenshotTest : public GalleryTest
{
protected:
    void SetUp() override
    {
        GalleryTest::SetUp();
        Frame(60);
        // Captured after the frames above, because an earlier picture would show the panels
        // part-way through their fade.
        _frame = std::make_unique<FrameProbe>(TheRenderer().CaptureFrame());
    }

    // An element's rectangle in output pixels.
    Rect PixelsOf(const std::string& inPath)
    {
        const GameObject* object = TheScene().Find(inPath);
        EXPECT_NE(object, nullptr) << inPath;
        const Rect bounds = object->GetComponent<RectTransform>()->CanvasBounds();
        const glm::vec2 low = TheRenderer().LogicalToOutput(bounds.Position());
        const glm::vec2 high = TheRenderer().LogicalToOutput({bounds.Right(), bounds.Bottom()});
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    // inX and inY are fractions of the rectangle, counted from its left and top edges. With X 100
    // and W 200, inX 0.05 reads column 110; 1.0 would read column 300, the first one past the
    // rectangle.
    Rgba PixelAt(const Rect& inRect, float inX, float inY) const
    {
        return _frame->At(static_cast<int>(inRect.X + inRect.W * inX),
                          static_cast<int>(inRect.Y + inRect.H * inY));
    }

    // Adds up the differences of the three channels and ignores alpha. Eight steps off in each
    // channel makes 24 and still passes; 25 off in one channel alone fails.
    static bool Near(Rgba inPixel, const Color& inColor)
    {
        const SDL_Color expected = inColor.ToSDL();
        return std::abs(inPixel.R - expected.r) + std::abs(inPixel.G - expected.g) +
                   std::abs(inPixel.B - expected.b) <=
               24;
    }

    const FrameProbe& Picture() const { return *_frame; }

    // Pixels of the region that differ sharply from their left neighbour.
    int SharpEdges(const Rect& inRegion) const
    {
        int edges = 0;
        for (int y = static_cast<int>(inRegion.Y); y < static_cast<int>(inRegion.Bottom()); ++y)
        {
            // Starts one column in, so that the left neighbour also belongs to the region.
            for (int x = static_cast<int>(inRegion.X) + 1; x < static_cast<int>(inRegion.Right()); ++x)
            {
                const Rgba a = Picture().At(x - 1, y);
                const Rgba b = Picture().At(x, y);
                // The limit is on the sum over the channels: 30 in each makes 90 and does not
                // count, 31 in each makes 93 and does.
                edges += std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B) > 90 ? 1 : 0;
            }
        }
        return edges;
    }

private:
    std::unique_ptr<FrameProbe> _frame;
};

TEST_F(GalleryScreenshotTest, TheFrameIsFullOfColourNotBlank)
{
    // For a person to look at.
    TheRenderer().SavePng(PictureFolder() + "/gallery.png");
    std::set<std::uint32_t> colours;
    for (int y = 0; y < Picture().Height(); y += 3)
    {
        for (int x = 0; x < Picture().Width(); x += 3)
        {
            const Rgba pixel = Picture().At(x, y);
            // Drops the low three bits of each channel and packs the rest into a 15-bit key, so
            // close shades count once: red 200 and red 207 both become 25.
            colours.insert((pixel.R >> 3) << 10 | (pixel.G >> 3) << 5 | (pixel.B >> 3));
        }
    }
    EXPECT_GT(colours.size(), 400u);
    EXPECT_TRUE(Near(Picture().At(2, HEIGHT / 2), UIStyle::BACKGROUND));
}

TEST_F(GalleryScreenshotTest, EveryLabelShowsText)
{
    const char* labels[] = {"Gallery/Header/Title",
                            "Gallery/Languages/English/Text",
                            "Gallery/Languages/Chinese/Text",
                            "Gallery/Languages/Malay/Text",
                            "Gallery/Languages/Tamil/Text",
                            "Gallery/Languages/Tamil/Tag/Label",
                            "Gallery/Controls/Tap Count",
                            "Gallery/Controls/Greeting",
                            "Gallery/Controls/Name Field/Text Area/Placeholder",
                            "Gallery/Controls/Language/Label",
                            "Gallery/Words/List/Viewport/Content/Word 2/Label",
                            "Gallery/Progress/Bar Figure",
                            "Gallery/Progress/Ring/Hole/Figure",
                            "Gallery/Board Hint"};
    for (const char* label : labels)
    {
        // Glyphs make sharp edges all over their box; a flat fill, a gradient or nothing makes none.
        const Rect area = PixelsOf(label);
        // More than 2.5 per cent of the box must be edges, and more than 100 in any case: a box of
        // 200 by 40 pixels needs over 200, while one of 100 by 20 would come to 50 and is held to
        // 100.
        EXPECT_GT(SharpEdges(area), std::max(100, static_cast<int>(area.W * area.H * 0.025f))) << label;
    }
}

TEST_F(GalleryScreenshotTest, ControlsShowTheirColoursWhereTheyAreLaidOut)
{
    // Comparing red with blue near each end checks the gradient's direction without fixing its
    // exact colours.
    const Rect header = PixelsOf("Gallery/Header");
    const Rgba left = PixelAt(header, 0.02f, 0.9f);
    const Rgba right = PixelAt(header, 0.98f, 0.9f);
    EXPECT_GT(left.B, left.R) << "the gradient starts blue-violet";
    EXPECT_GT(right.R, right.B) << "and ends pink";

    EXPECT_TRUE(Near(PixelAt(PixelsOf("Gallery/Controls/Tap Button"), 0.05f, 0.5f), UIStyle::PRIMARY));
    EXPECT_TRUE(Near(PixelAt(PixelsOf("Gallery/Languages"), 0.99f, 0.5f), UIStyle::SURFACE));
    EXPECT_FALSE(Near(PixelAt(PixelsOf("Gallery/Controls/Locked Button"), 0.05f, 0.5f), UIStyle::PRIMARY))
        << "a disabled button looks disabled";

    // The bar is filled from the left only; the ring's countdown has swept part of its circle away.
    const Rect bar = PixelsOf("Gallery/Progress/Bar");
    EXPECT_GT(PixelAt(bar, 0.05f, 0.5f).R, 200);
    EXPECT_LT(PixelAt(bar, 0.05f, 0.5f).B, 180);
    EXPECT_GT(PixelAt(bar, 0.97f, 0.5f).B, 200);
    const Rect ring = PixelsOf("Gallery/Progress/Ring");
    // The first point is the middle of the ring's left side, still filled. The second lies about
    // 16 degrees clockwise from the top, where the countdown has already emptied it.
    EXPECT_TRUE(Near(PixelAt(ring, 0.1f, 0.5f), Color::FromBytes(62, 190, 150)));
    EXPECT_FALSE(Near(PixelAt(ring, 0.62f, 0.08f), Color::FromBytes(62, 190, 150)));

    for (int i = 1; i <= 5; ++i)
    {
        const std::string panel = "Gallery/Panels/Panel " + std::to_string(i);
        EXPECT_GT(Picture().CountColorful(PixelsOf(panel + "/Emoji")), 100) << panel;
        // A panel that is still transparent would show the background here.
        EXPECT_FALSE(Near(PixelAt(PixelsOf(panel), 0.05f, 0.5f), UIStyle::BACKGROUND))
            << panel << " faded in";
    }
}

TEST_F(GalleryScreenshotTest, TheCardsLieOnTheBoardFaceUpWithTheirEmoji)
{
    const Camera* camera = Camera::Main(TheScene());
    ASSERT_NE(camera, nullptr);
    const float scale = TheRenderer().Scale();
    for (int i = 1; i <= GalleryBoardBuilder::CARD_COUNT; ++i)
    {
        const GameObject* card = TheScene().Find("Board/Card " + std::to_string(i));
        ASSERT_NE(card, nullptr);
        const glm::vec3 centre = camera->WorldToScreenPoint(card->WorldPosition());
        const glm::vec2 pixel = TheRenderer().LogicalToOutput({centre.x, centre.y});
        // 0.3 world units at the card's depth (centre.z), turned into logical units and then by
        // the scale into output pixels, the unit the card's centre is in by now.
        const float half = 0.3f * camera->ScreenUnitsPerWorldUnit(centre.z) * scale;
        // The square holds the emoji; the white sample further down is taken 0.6 of half above it,
        // 0.48 world units from the card's centre.
        const Rect face{pixel.x - half, pixel.y - half, 2.0f * half, 2.0f * half};
        EXPECT_GT(Picture().CountColorful(face), static_cast<int>(face.W * face.H * 0.05f)) << card->Name();
        // The white face around the emoji, and the table between the cards.
        EXPECT_TRUE(Near(Picture().At(static_cast<int>(pixel.x), static_cast<int>(face.Y - half * 0.6f)),
                         UIStyle::SURFACE))
            << card->Name();
    }
    const GameObject* board = TheScene().Find("Board");
    const glm::vec3 centre = camera->WorldToScreenPoint(board->WorldPosition());
    const float cardStep = 1.16f * camera->ScreenUnitsPerWorldUnit(centre.z);
    // cardStep is in logical units, so half of it is added before the conversion to output pixels.
    // That point, 0.58 world units beside the board's centre, falls between two columns of cards.
    const glm::vec2 between = TheRenderer().LogicalToOutput({centre.x + cardStep * 0.5f, centre.y});
    EXPECT_TRUE(Near(Picture().At(static_cast<int>(between.x), static_cast<int>(between.y)),
                     board->GetComponent<WorldSprite>()->Tint));
}
} // namespace
