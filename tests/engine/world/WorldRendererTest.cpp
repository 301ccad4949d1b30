/*
 * Draws sprites in world space into a small headless surface and compares single pixels with the
 * colours that the geometry predicts. Plate() builds a sprite, Draw() clears the surface, renders
 * the scene and returns a probe, and the tests convert world units to pixels from the surface's
 * centre. Draw() does not advance time, so an animator keeps the pose it was given by Play().
 */
#include "tests/engine/core/EngineTestFixture.h"
#include "tests/engine/render/FrameProbe.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/world/WorldRenderer.h"
#include "engine/world/WorldSprite.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <memory>
#include <vector>

namespace
{
const Color BACKGROUND = Color::FromBytes(240, 240, 240);
const Color RED = Color::FromBytes(220, 30, 30);
const Color BLUE = Color::FromBytes(30, 30, 220);
constexpr int WIDTH = 200;
constexpr int HEIGHT = 400;
constexpr int CX = WIDTH / 2;
constexpr int CY = HEIGHT / 2;

// Compares the three colour channels and ignores alpha. The tolerance leaves room for rounding in
// blending and scaling.
bool Near(Rgba inPixel, Color inColor, int inTolerance = 8)
{
    const SDL_Color expected = inColor.ToSDL();
    return std::abs(inPixel.R - expected.r) <= inTolerance &&
           std::abs(inPixel.G - expected.g) <= inTolerance && std::abs(inPixel.B - expected.b) <= inTolerance;
}

// Turns the local x-y plane flat, with local -z pointing up at the camera and local +y along world
// +z, the top of the screen.
const glm::quat LYING_FLAT = glm::quat(glm::radians(glm::vec3(90.0f, 0.0f, 0.0f)));

// A card's turn about its vertical axis, face up at the start and face down at the end.
constexpr const char* TURN = "Turn";
std::shared_ptr<const AnimatorController> TurningOver()
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState(TURN,
                         AnimationClip().Add(eAnimatedProperty::RotationY,
                                             AnimationCurve::Ramp(0.0f, 180.0f, 0.35f, eEasing::EaseInOut)));
    controller->SetDefaultState(TURN);
    return controller;
}

// A camera 10 units above the board looking straight down; the reference size is the surface's, so logical
// units are pixels, and a world unit on the board is 400 / (2 tan 30° x 10) = 34.6 pixels.
class WorldRendererTest : public EngineTest
{
protected:
    static constexpr float PIXELS_PER_UNIT = 34.641f;

    void SetUp() override
    {
        EngineTest::SetUp();
        _renderer = Renderer::CreateHeadless(WIDTH, HEIGHT);
        ASSERT_TRUE(_renderer);
        _renderer->SetReferenceSize({WIDTH, HEIGHT});
        GameObject* cameraObject = TheScene().CreateObject("Camera");
        cameraObject->LocalPosition = {0.0f, 10.0f, 0.0f};
        cameraObject->LocalRotation = LYING_FLAT;
        _camera = cameraObject->AddComponent<Camera>();
    }

    WorldSprite* Plate(const char* inName, const Color& inColor, glm::vec3 inPosition = {},
                       GameObject* inParent = nullptr)
    {
        GameObject* object = TheScene().CreateObject(inName, inParent);
        object->LocalPosition = inPosition;
        // A child inherits its parent's flat turn. A second quarter turn would stand it upright,
        // edge-on to the camera. A child's position is in its parent's axes too, so its +z leads
        // down, away from the camera.
        if (inParent == nullptr)
        {
            object->LocalRotation = LYING_FLAT;
        }
        WorldSprite* sprite = object->AddComponent<WorldSprite>();
        sprite->Size = {2.0f, 2.0f};
        sprite->Tint = inColor;
        return sprite;
    }

    FrameProbe Draw()
    {
        _renderer->BeginFrame(BACKGROUND);
        WorldRenderer::Draw(TheScene(), *_renderer);
        return FrameProbe(_renderer->CaptureFrame());
    }

    std::unique_ptr<Renderer> _renderer;
    Camera* _camera = nullptr;
};

TEST_F(WorldRendererTest, ASpriteOnTheBoardIsDrawnWhereAndAsLargeAsTheCameraSeesIt)
{
    Plate("Left", RED);
    // Covers z 1 to 3 while the red plate ends at z 1, so the two meet without overlapping.
    Plate("Right", BLUE, {1.5f, 0.0f, 2.0f});
    const FrameProbe frame = Draw();
    EXPECT_EQ(_camera->ScreenSize(), glm::vec2(WIDTH, HEIGHT));

    // Two units wide: 69 pixels around its centre.
    EXPECT_TRUE(Near(frame.At(CX, CY), RED));
    // Half a plate is 34.6 pixels, so 31 is just inside the edge and 38 just outside. Together
    // they pin the size to within a few pixels.
    EXPECT_TRUE(Near(frame.At(CX + 31, CY - 31), RED));
    EXPECT_TRUE(Near(frame.At(CX + 38, CY), BACKGROUND));
    EXPECT_TRUE(Near(frame.At(CX, CY + 38), BACKGROUND));
    // World +x is the screen's right, world +z its top.
    const int blueX = CX + static_cast<int>(1.5f * PIXELS_PER_UNIT);
    const int blueY = CY - static_cast<int>(2.0f * PIXELS_PER_UNIT);
    EXPECT_TRUE(Near(frame.At(blueX, blueY), BLUE));
    EXPECT_TRUE(Near(frame.At(blueX + 31, blueY + 31), BLUE));
}

TEST_F(WorldRendererTest, NearerTreesCoverFartherOnesAndChildrenCoverTheirParent)
{
    // Created first but nearer to the camera.
    Plate("Near", BLUE, {0.5f, 2.0f, 0.0f});
    WorldSprite* far = Plate("Far", RED, {-0.5f, 0.0f, 0.0f});
    // A child below its parent (farther from the camera) still draws over it.
    WorldSprite* badge = Plate("Badge", BLUE, {-0.6f, 0.0f, 0.5f}, &far->GetGameObject());
    badge->Size = {0.5f, 0.5f};

    const FrameProbe frame = Draw();
    EXPECT_TRUE(Near(frame.At(CX, CY), BLUE));
    // Left of the near plate and below the small badge, where nothing but the far plate can show.
    EXPECT_TRUE(Near(frame.At(CX - 35, CY + 20), RED));
    // The badge: 0.6 units left of the far plate's centre, drawn at the far plate's depth.
    EXPECT_TRUE(Near(frame.At(CX - static_cast<int>(1.1f * PIXELS_PER_UNIT), CY), BLUE));
}

TEST_F(WorldRendererTest, ATurningCardShowsItsFaceThenNothingEdgeOnThenItsBack)
{
    GameObject* card = TheScene().CreateObject("Card");
    card->LocalRotation = LYING_FLAT;
    Animator* animator = card->AddComponent<Animator>();
    animator->SetController(TurningOver());
    // Face and back share one place and differ only in the side they show, so the turn alone
    // decides which is drawn.
    Plate("Face", RED, {}, card)->Face = eSpriteFace::Front;
    Plate("Back", BLUE, {}, card)->Face = eSpriteFace::Back;

    EXPECT_TRUE(Near(Draw().At(CX, CY), RED));
    animator->Play(TURN, 0.5f);
    // Stops the test if the pose is not edge-on, as the background check that follows would then
    // have no meaning.
    ASSERT_FLOAT_EQ(animator->Current().RotationY, 90.0f);
    EXPECT_TRUE(Near(Draw().At(CX, CY), BACKGROUND));
    animator->Play(TURN, 1.0f);
    EXPECT_TRUE(Near(Draw().At(CX, CY), BLUE));
}

TEST_F(WorldRendererTest, AnAnimatorNarrowsFadesAndMovesItsSubtree)
{
    auto controller = std::make_shared<AnimatorController>();
    // The animator sits on the group and the plate is its child, so the turn, the alpha and the
    // offset must all pass down to it.
    controller->AddState("Pose", AnimationClip()
                                     .Add(eAnimatedProperty::RotationY, AnimationCurve::Hold(60.0f))
                                     .Add(eAnimatedProperty::Alpha, AnimationCurve::Hold(0.5f))
                                     .Add(eAnimatedProperty::OffsetY, AnimationCurve::Hold(-2.0f)));
    GameObject* group = TheScene().CreateObject("Group");
    group->LocalRotation = LYING_FLAT;
    Animator* animator = group->AddComponent<Animator>();
    animator->SetController(controller);
    animator->Play("Pose");
    Plate("Plate", RED, {}, group);

    const FrameProbe frame = Draw();
    // Moved 2 units down the screen (its own -y), half as wide (cos 60°), half transparent over the ground.
    const int y = CY + static_cast<int>(2.0f * PIXELS_PER_UNIT);
    // Halfway between 240, 240, 240 and 220, 30, 30 is 230, 135, 135.
    const Color half = Color::Lerp(BACKGROUND, RED, 0.5f);
    EXPECT_TRUE(Near(frame.At(CX, y), half));
    EXPECT_TRUE(Near(frame.At(CX + 12, y), half));
    // At half width the plate ends about 17 pixels from its centre: 12 is inside and 24 outside.
    // At full width 24 would still be inside.
    EXPECT_TRUE(Near(frame.At(CX + 24, y), BACKGROUND));
    EXPECT_TRUE(Near(frame.At(CX, y - 31), half));
    // Lies within the place the plate would fill if it had not moved.
    EXPECT_TRUE(Near(frame.At(CX, CY - 10), BACKGROUND));
}

TEST_F(WorldRendererTest, WhatTheCameraCannotSeeIsNotDrawn)
{
    // 15 units from the camera, past the far distance of 12 set below.
    Plate("BeyondFar", RED, {0.0f, -5.0f, 0.0f});
    // This plate and the next are at the origin, 10 units away and in plain view, so nothing but
    // their state can hide them.
    Plate("Inactive", RED)->GetGameObject().SetActive(false);
    Plate("Disabled", RED)->SetEnabled(false);
    // Two units above the camera, which looks down.
    Plate("BehindCamera", RED, {0.0f, 12.0f, 0.0f});
    _camera->FarClipPlane = 12.0f;
    EXPECT_EQ(Draw().CountDifferent({0.0f, 0.0f, WIDTH, HEIGHT}, {240, 240, 240, 255}), 0);

    _camera->SetEnabled(false);
    Plate("Plain", RED);
    // The plain plate would be drawn with the camera on, so the bare frame comes from switching it
    // off.
    EXPECT_EQ(Draw().CountDifferent({0.0f, 0.0f, WIDTH, HEIGHT}, {240, 240, 240, 255}), 0);
}

TEST_F(WorldRendererTest, AGlyphSpriteDrawsItsEmojiInColour)
{
    WorldSprite* sprite = Plate("Apple", Color{});
    sprite->Glyph = "\xF0\x9F\x8D\x8E";
    const FrameProbe frame = Draw();
    // A box of 70 pixels, about the 69 that a plate of 2 units covers.
    const Rect around{CX - 35.0f, CY - 35.0f, 70.0f, 70.0f};
    EXPECT_GT(frame.CountColorful(around), 200);
    // The plate's top edge is near y 165, so the strip above y 160 must stay bare. A glyph drawn
    // larger than its sprite would reach into it.
    EXPECT_EQ(frame.CountDifferent({0.0f, 0.0f, WIDTH, CY - 40.0f}, {240, 240, 240, 255}), 0);
}

TEST_F(WorldRendererTest, ABoardOfCardsUnderATiltedCameraKeepsEveryCardInSight)
{
    _camera->GetGameObject().LocalRotation = glm::quat(glm::radians(glm::vec3(82.0f, 4.0f, 0.0f)));
    const char* objects[] = {"\xF0\x9F\x8D\x8E", "\xF0\x9F\x90\xB6", "\xF0\x9F\x9A\x97",
                             "\xF0\x9F\x8C\xBB", "\xF0\x9F\x8E\x88", "\xF0\x9F\x90\x9F"};
    std::vector<GameObject*> cards;
    for (int i = 0; i < 6; ++i)
    {
        GameObject* card = TheScene().CreateObject("Card");
        // Integer division gives i / 2 as the row: z is 2.4, 0 and -2.4 from top to bottom, with
        // even cards on the left and odd ones on the right.
        card->LocalPosition = {(i % 2 == 0 ? -1.2f : 1.2f), 0.0f, 2.4f - 2.4f * static_cast<float>(i / 2)};
        card->LocalRotation = LYING_FLAT;
        Animator* animator = card->AddComponent<Animator>();
        animator->SetController(TurningOver());
        // The right card of each row turned part of the way; none of them edge-on.
        animator->Play(TURN, i % 2 == 0 ? 0.0f : 0.25f + 0.3f * static_cast<float>(i / 2));
        WorldSprite* face = Plate("Face", Color{}, {}, card);
        face->CornerRadius = 0.2f;
        face->Face = eSpriteFace::Front;
        // Local -z points away from the board while the card lies face up, so the object sits just
        // above the face.
        WorldSprite* object = Plate("Object", Color{}, {0.0f, 0.0f, -0.01f}, card);
        object->Glyph = objects[i];
        object->Face = eSpriteFace::Front;
        WorldSprite* back = Plate("Back", Color::FromBytes(60, 90, 200), {}, card);
        back->CornerRadius = 0.2f;
        back->Face = eSpriteFace::Back;
        cards.push_back(card);
    }
    // Done by hand instead of through Draw(), because this test needs a darker ground.
    _renderer->BeginFrame(Color::FromBytes(40, 44, 60));
    WorldRenderer::Draw(TheScene(), *_renderer);
    ASSERT_TRUE(_renderer->SavePng(PictureFolder() + "/world_board.png"));
    const FrameProbe frame(_renderer->CaptureFrame());
    for (GameObject* card : cards)
    {
        // The logical size equals the surface's, so the projected point can be used as a pixel
        // position unchanged.
        const glm::vec3 centre = _camera->WorldToScreenPoint(card->WorldPosition());
        const Rgba pixel = frame.At(static_cast<int>(centre.x), static_cast<int>(centre.y));
        // The ground adds up to 40 + 44 + 60 = 144 and the back of a card to 350, so a limit of
        // 180 tells a missing card from a drawn one.
        EXPECT_GT(pixel.R + pixel.G + pixel.B, 3 * 60)
            << card->Name() << " at " << centre.x << ", " << centre.y;
    }
}
} // namespace
