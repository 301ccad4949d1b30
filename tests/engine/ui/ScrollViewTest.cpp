/*
 * Drives a scroll view with injected drags, taps, wheel turns and direct position calls, then
 * checks how far its content has moved and which rows were clicked. SetUp builds the list and runs
 * a frame, the tests feed input through the UITest helpers, and they read the outcome from
 * Scrolled(), Velocity() and the _clicked log. Scrolled() grows as the content moves up, while the
 * normalized position runs the other way, from 1 at the top to 0 at the bottom.
 */
#include "UITestFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/render/FrameProbe.h"

#include <cmath>

// A 600-unit viewport over twenty 100-unit rows (no padding or spacing): the content can move 1400 units.
class ScrollViewTest : public UITest
{
protected:
    static constexpr int ROWS = 20;
    static constexpr float ROW_HEIGHT = 100.0f;

    void SetUp() override
    {
        UITest::SetUp();
        _scroll = UIBuilder::CreateScrollView(Canvas(), "List");
        _scroll->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {140.0f, 400.0f},
                                                                      {800.0f, 600.0f});
        _scroll->Viewport->Stretch();
        auto* column = _scroll->Content->GetGameObject().GetComponent<LayoutGroup>();
        // Without padding and spacing, 20 rows of 100 units make 2000, and 2000 less the 600 of
        // the viewport is the 1400 that the tests write as a plain number. Change the row count,
        // row height or viewport and those numbers must change too.
        column->Padding = {};
        column->Spacing = 0.0f;
        for (int row = 0; row < ROWS; ++row)
        {
            Button* button =
                UIBuilder::CreateButton(_scroll->Content->GetGameObject(), "Row " + std::to_string(row),
                                        "Row " + std::to_string(row));
            button->GetGameObject().GetComponent<RectTransform>()->SizeDelta = {0.0f, ROW_HEIGHT};
            button->OnClick.AddListener([this, row] { _clicked.push_back(row); });
        }
        Frame();
    }

    // How far the content has moved up.
    float Scrolled() const { return -_scroll->Content->AnchoredPosition.y; }

    ScrollView* _scroll = nullptr;
    std::vector<int> _clicked;
    // 300 units below the viewport's top at y 400, which is where row 3 begins while the list is
    // unscrolled.
    const glm::vec2 _middle{540.0f, 700.0f};
};

TEST_F(ScrollViewTest, DragMovesTheContentAndCancelsTheClick)
{
    EXPECT_FLOAT_EQ(_scroll->VerticalNormalizedPosition(), 1.0f);
    _scroll->Inertia = false;
    // Inertia is off so that the content rests where the finger left it: 300 units up gives 1 -
    // 300 / 1400, about 0.786.
    Drag(_middle, _middle - glm::vec2(0.0f, 300.0f), 5);
    EXPECT_NEAR(Scrolled(), 300.0f, 0.5f);
    EXPECT_TRUE(_clicked.empty());
    EXPECT_NEAR(_scroll->VerticalNormalizedPosition(), 1.0f - 300.0f / 1400.0f, 0.001f);
}

TEST_F(ScrollViewTest, SmallMovementStaysATapOfTheRow)
{
    Input::InjectPointerDown(_middle);
    Frame();
    // Half the threshold is too little to become a drag, and moving down keeps the pointer inside
    // row 3.
    Input::InjectPointerMove(_middle + glm::vec2(0.0f, UIEventSystem::DRAG_THRESHOLD * 0.5f));
    Frame();
    Input::InjectPointerUp(_middle + glm::vec2(0.0f, UIEventSystem::DRAG_THRESHOLD * 0.5f));
    Frame();
    EXPECT_EQ(_clicked, (std::vector<int>{3}));
    EXPECT_NEAR(Scrolled(), 0.0f, 0.01f);
}

TEST_F(ScrollViewTest, FlingKeepsGoingAndSlowsDown)
{
    // 240 units in 4 frames is 60 a frame, or 3600 a second at 60 frames a second, well past the
    // 1000 asked for below. Velocity is negative while the content moves up.
    Drag(_middle, _middle - glm::vec2(0.0f, 240.0f), 4);
    const float atRelease = Scrolled();
    const float speed = _scroll->Velocity();
    EXPECT_LT(speed, -1000.0f);
    Frame(10);
    EXPECT_GT(Scrolled(), atRelease + 50.0f);
    EXPECT_LT(std::abs(_scroll->Velocity()), std::abs(speed));
    // Ten seconds of frames, after which the speed must be exactly zero and the content no further
    // than its end.
    Frame(600);
    EXPECT_EQ(_scroll->Velocity(), 0.0f);
    EXPECT_LE(Scrolled(), 1400.0f + 0.01f);
}

TEST_F(ScrollViewTest, FlingRunsOnGameTimeWhenAsked)
{
    _scroll->UseUnscaledTime = false;
    Drag(_middle, _middle - glm::vec2(0.0f, 240.0f), 4);
    // The fling is already under way here, so a scale of zero must hold it still and a scale of
    // one must let the same fling go on.
    Time::SetTimeScale(0.0f);
    const float atPause = Scrolled();
    Frame(10);
    EXPECT_FLOAT_EQ(Scrolled(), atPause);
    Time::SetTimeScale(1.0f);
    Frame(10);
    EXPECT_GT(Scrolled(), atPause);
}

TEST_F(ScrollViewTest, OverscrollSpringsBack)
{
    _scroll->Inertia = false;
    Drag(_middle, _middle + glm::vec2(0.0f, 400.0f), 4);
    // Pulled down past the top, the content follows the finger less and less.
    EXPECT_LT(Scrolled(), 0.0f);
    EXPECT_GT(Scrolled(), -400.0f);
    Frame(60);
    EXPECT_NEAR(Scrolled(), 0.0f, 0.01f);
}

TEST_F(ScrollViewTest, WithoutElasticityTheContentStopsAtTheEnds)
{
    _scroll->Elastic = false;
    _scroll->Inertia = false;
    Drag(_middle, _middle - glm::vec2(0.0f, 300.0f), 3);
    // 500 units down after 300 up would overshoot the top by 200, so a result of 0 shows the
    // clamp.
    Drag(_middle, _middle + glm::vec2(0.0f, 500.0f), 3);
    EXPECT_NEAR(Scrolled(), 0.0f, 0.01f);
}

TEST_F(ScrollViewTest, WheelAndNormalizedPosition)
{
    // The pointer has to be over the list first, since the wheel event carries no position of its
    // own.
    Input::InjectPointerMove(_middle);
    Input::InjectWheel(-2.0f);
    Frame();
    EXPECT_NEAR(Scrolled(), 2.0f * _scroll->ScrollSensitivity, 0.01f);
    // Far more than the way back to the top, yet the content stops at 0 within the frame.
    Input::InjectWheel(100.0f);
    Frame();
    EXPECT_NEAR(Scrolled(), 0.0f, 0.01f);

    _scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(Scrolled(), 1400.0f, 0.01f);
    _scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Scrolled(), 700.0f, 0.01f);
    _scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(Scrolled(), 0.0f, 0.01f);
}

TEST_F(ScrollViewTest, RowsOutsideTheViewportAreClippedFromPointerAndPicture)
{
    // Row 7 lies below the viewport (which ends 600 units down), at canvas y 1100..1200.
    Tap({540.0f, 1150.0f});
    EXPECT_TRUE(_clicked.empty());

    FrameProbe frame(TheRenderer().CaptureFrame());
    // Has to equal the colour the fixture clears the frame with, or every bare pixel would count
    // as drawn.
    const Rgba background{244, 241, 250, 255};
    const float scale = TheRenderer().Scale();
    // Rows are drawn in the viewport, and nothing of the content is drawn below it.
    EXPECT_GT(
        frame.CountDifferent({140.0f * scale, 450.0f * scale, 800.0f * scale, 500.0f * scale}, background),
        0);
    EXPECT_EQ(
        frame.CountDifferent({140.0f * scale, 1010.0f * scale, 800.0f * scale, 400.0f * scale}, background),
        0);
}
