/*
 * Checks that animated properties change where a button is drawn, where it can be hit and how it
 * is coloured. Each test sets values through Hold, which advances a frame, and then looks at the
 * bounds, taps or captured pixels.
 */
#include "UITestFixture.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILayout.h"
#include "tests/engine/render/FrameProbe.h"

#include <memory>

// A button whose animator holds one pose; the UI draws and hits it where the pose puts it.
class AnimatedElementTest : public UITest
{
protected:
    void SetUp() override
    {
        // Must run first, because the button is created on the canvas of the base fixture.
        UITest::SetUp();
        _button = UIBuilder::CreateButton(Canvas(), "Card", "");
        _button->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {200.0f, 200.0f},
                                                                      {200.0f, 100.0f});
        _button->GetGameObject().GetComponent<Image>()->ShadowOffset = 0.0f;
        _button->OnClick.AddListener([this] { ++_clicks; });
        _animator = _button->GetGameObject().AddComponent<Animator>();
    }

    void Hold(eAnimatedProperty inProperty, float inValue)
    {
        // The clip keeps earlier properties, so repeated calls build up one pose. A new controller
        // is set each time to play the extended clip.
        _clip.Add(inProperty, AnimationCurve::Hold(inValue));
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Pose", _clip);
        controller->SetDefaultState("Pose");
        _animator->SetController(controller);
        Frame();
    }

    Rect Bounds() const { return _button->GetGameObject().GetComponent<RectTransform>()->CanvasBounds(); }

    Button* _button = nullptr;
    Animator* _animator = nullptr;
    AnimationClip _clip;
    int _clicks = 0;
};

TEST_F(AnimatedElementTest, OffsetAndScaleMoveWhatIsDrawnAndHit)
{
    Hold(eAnimatedProperty::OffsetX, 300.0f);
    Hold(eAnimatedProperty::Scale, 2.0f);
    // Scaled about its pivot (a placed element pivots on its anchor, the top-left here), then moved.
    const Rect bounds = Bounds();
    EXPECT_NEAR(bounds.X, 500.0f, 0.01f);
    EXPECT_NEAR(bounds.W, 400.0f, 0.01f);
    EXPECT_NEAR(bounds.H, 200.0f, 0.01f);
    // This point was inside the button at its original place, 200 to 400 across, but is left of
    // the moved one. The next tap is inside only because of the scale: unscaled, the button would
    // end at 700, not 900.
    Tap({250.0f, 250.0f});
    EXPECT_EQ(_clicks, 0);
    Tap({850.0f, 350.0f});
    EXPECT_EQ(_clicks, 1);
}

TEST_F(AnimatedElementTest, TurnAboutTheVerticalAxisNarrowsTheElement)
{
    Hold(eAnimatedProperty::RotationY, 60.0f);
    // The cosine of 60 degrees is 0.5, so the width of 200 becomes 100.
    EXPECT_NEAR(Bounds().W, 100.0f, 0.01f);
}

TEST_F(AnimatedElementTest, AlphaFadesTheSubtreeAndTintReplacesTheColour)
{
    const Rgba background{244, 241, 250, 255};
    // The button's canvas area, 200 to 400 by 200 to 300, at a quarter of its size in the captured
    // frame.
    const Rect pixels{50.0f, 50.0f, 50.0f, 25.0f};
    Hold(eAnimatedProperty::TintR, 1.0f);
    Hold(eAnimatedProperty::TintG, 0.0f);
    Hold(eAnimatedProperty::TintB, 0.0f);
    const Rgba tinted = FrameProbe(TheRenderer().CaptureFrame()).At(75, 62);
    EXPECT_GT(tinted.R, 200);
    EXPECT_LT(tinted.G, 40);

    // The tint is still in the clip, so only the alpha can make the button vanish.
    Hold(eAnimatedProperty::Alpha, 0.0f);
    EXPECT_EQ(FrameProbe(TheRenderer().CaptureFrame()).CountDifferent(pixels, background), 0);
}
