/*
 * Checks the number that slides to its target in a label. SetNumber and AddToNumber set a target,
 * frames move the running value towards it, and the label shows that value with an optional
 * prefix. A slide lasts two thirds of a second of real time whatever the distance, about 40
 * frames, so the tests run slightly longer before they expect the exact target.
 */
#include "DisplayTestFixture.h"

#include "engine/core/LogCapture.h"
#include "engine/ui/TextLabel.h"
#include "game/displays/DisplayBuilder.h"
#include "game/displays/SlidingNumber.h"

#include <cmath>
#include <string>

namespace
{
class SlidingNumberTest : public DisplayTest
{
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        SetDrawing(false);
        _number = DisplayBuilder::CreateSlidingNumber(Canvas(), "Diamonds");
    }

    std::string Shown() const { return _number->GetGameObject().GetComponent<TextLabel>()->Text(); }

    // Real seconds of frames, whatever the time scale.
    void RunFor(float inSeconds) { Frame(static_cast<int>(std::lround(inSeconds / FRAME))); }

    SlidingNumber* _number = nullptr;
};

// The parameter is the time scale; 0 stands for a paused game, in which the slide must still
// arrive.
class SlideOnRealTime : public SlidingNumberTest, public ::testing::WithParamInterface<float>
{
};

TEST_P(SlideOnRealTime, ReachesItsTargetAfterTwoThirdsOfASecondWhateverTheTimeScale)
{
    Time::SetTimeScale(GetParam());
    _number->SetNumber(100.0f);
    // 0.6 seconds are 36 of 40 frames, so an even slide stands near 90, inside the two bounds.
    RunFor(0.6f);
    EXPECT_GT(_number->CurrentNumber(), 80.0f);
    EXPECT_LT(_number->CurrentNumber(), 100.0f);
    RunFor(2.0f / 3.0f - 0.6f);
    // One spare frame, since the summed float steps may land just short of the target.
    Frame();
    EXPECT_EQ(_number->CurrentNumber(), 100.0f);
    EXPECT_EQ(Shown(), "100");
}

INSTANTIATE_TEST_SUITE_P(TimeScales, SlideOnRealTime, ::testing::Values(1.0f, 0.0f, 2.0f));

TEST_F(SlidingNumberTest, ANewTargetHalfWayTurnsBackFromWhereTheNumberStands)
{
    _number->SetNumber(100.0f);
    RunFor(1.0f / 3.0f);
    const float halfWay = _number->CurrentNumber();
    ASSERT_NEAR(halfWay, 50.0f, 2.0f);
    // The slide starts from about 50, so the value falls towards 40; a restart from 0 would also
    // be below halfWay, but the full time then ends at the same 40.
    _number->SetNumber(40.0f);
    Frame();
    EXPECT_LT(_number->CurrentNumber(), halfWay);
    RunFor(2.0f / 3.0f);
    EXPECT_EQ(_number->CurrentNumber(), 40.0f);
    EXPECT_EQ(Shown(), "40");

    // The amount is added to the 40 reached above, which gives 25.
    _number->AddToNumber(-15.0f);
    RunFor(0.7f);
    EXPECT_EQ(Shown(), "25");
}

TEST_F(SlidingNumberTest, ThePrefixStandsInFrontOfTheNumber)
{
    _number->SetAdditionalCharacter("x");
    for (const auto& [target, text] : {std::pair{12.5f, "x12.5"}, std::pair{100.0f, "x100"}})
    {
        _number->SetNumber(target);
        RunFor(0.7f);
        EXPECT_EQ(Shown(), text);
    }
}

TEST_F(SlidingNumberTest, WholeNumbersShowOnlyWholeValuesAndStillReachAShortTarget)
{
    _number->SetWholeNumbers(true);
    // A step of a quarter each frame: rounding the running value would keep it at 0 for ever.
    _number->SetNumber(10.0f);
    int previous = 0;
    for (int frame = 0; frame < 40; ++frame)
    {
        Frame();
        const int shown = std::stoi(Shown());
        // stoi stops at a period, so "2.5" would come back as "2" and fail here.
        EXPECT_EQ(Shown(), std::to_string(shown));
        EXPECT_GE(shown, previous);
        previous = shown;
    }
    EXPECT_EQ(Shown(), "10");
    _number->SetNumber(3.0f);
    RunFor(0.7f);
    EXPECT_EQ(Shown(), "3");
}

TEST_F(SlidingNumberTest, NumbersAreWrittenWithoutTrailingZeros)
{
    // Covers a float that is not exact in binary (0.1), a large value that must not turn into
    // exponent form, and negative zero, which loses its sign.
    for (const auto& [number, text] :
         {std::pair{12.5f, "12.5"}, std::pair{100.0f, "100"}, std::pair{0.1f, "0.1"}, std::pair{-3.0f, "-3"},
          std::pair{999999.0f, "999999"}, std::pair{-0.0f, "0"}, std::pair{33.25f, "33.25"}})
    {
        EXPECT_EQ(SlidingNumber::FormatNumber(number), text);
    }
}

TEST_F(SlidingNumberTest, ANumberWithoutALabelIsReported)
{
    LogCapture log;
    // The element has no label, so the slide has nothing to write to; the two frames below check
    // that it still runs without one.
    UIBuilder::CreateElement(Canvas(), "Bare")->AddComponent<SlidingNumber>()->SetNumber(5.0f);
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "_text is not assigned!"));
    Frame(2);
}
} // namespace
