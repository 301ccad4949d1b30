/*
 * Checks gradient colour pairs from loading to display. Pairs and sets of pairs are read from JSON
 * into the shared asset store, which the fixture empties before and after each test, and a set
 * hands out random picks. A display then writes its pair to a gradient each frame, either exactly
 * or by closing part of the gap, where the part follows a triangle wave over game time. The last
 * test covers a component that keeps one colour on a list of images.
 */
#include "tests/engine/core/EngineTestFixture.h"

#include "engine/core/AssetError.h"
#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIGradient.h"
#include "game/common/PersistentColor.h"
#include "game/common/UIGradientColor.h"
#include "game/common/UIGradientColorContainer.h"
#include "game/common/UIGradientColorDisplay.h"

#include <cmath>
#include <map>

namespace
{
const Color RED{1.0f, 0.0f, 0.0f, 1.0f};
const Color BLUE{0.0f, 0.0f, 1.0f, 1.0f};
const Color GREEN{0.0f, 1.0f, 0.0f, 1.0f};
// White with no alpha, so a drift toward it changes red, green and blue as well as the opacity.
const Color CLEAR{1.0f, 1.0f, 1.0f, 0.0f};

class ColourTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The store must know both types before a test loads text that names them.
        AssetStore::RegisterType<UIGradientColor>();
        AssetStore::RegisterType<UIGradientColorContainer>();
        AssetStore::Clear();
    }
    void TearDown() override
    {
        AssetStore::Clear();
        EngineTest::TearDown();
    }

    // A gradient with a display, built as one batch the way a template builds it.
    UIGradientColorDisplay* Display(const UIGradientColor* inColors, bool inAnimate)
    {
        TheScene().BeginBuild();
        GameObject* object = TheScene().CreateObject("Background");
        _gradient = object->AddComponent<UIGradient>();
        UIGradientColorDisplay* display = object->AddComponent<UIGradientColorDisplay>();
        // The display is given addresses, so a pair must stay alive for as long as frames are
        // stepped; the tests keep theirs as locals that outlast the stepping.
        display->SetGradientColor(inColors);
        display->SetTransparentColor(&_transparent);
        display->SetAnimate(inAnimate);
        TheScene().EndBuild();
        return display;
    }

    // Null until Display() runs, then the gradient of the display built last.
    UIGradient* _gradient = nullptr;
    UIGradientColor _transparent{CLEAR, CLEAR};
};

TEST_F(ColourTest, PairsAndSetsLoadFromData)
{
    // RightColor of Sunset has three numbers and must still equal BLUE, so a missing alpha becomes
    // 1. Plain gives no colours and keeps the defaults.
    AssetStore::LoadText("colours.json", R"({
        "UIGradientColor": [ { "id": "Sunset", "LeftColor": [1, 0.5, 0.25, 0.5], "RightColor": [0, 0, 1] },
                             { "id": "Plain" } ],
        "UIGradientColorContainer": [ { "id": "Buttons", "UIGradientColors": ["Sunset", "Plain", "Sunset"] } ] })");
    const UIGradientColor& sunset = AssetStore::Get<UIGradientColor>("Sunset");
    EXPECT_EQ(sunset.LeftColor(), (Color{1.0f, 0.5f, 0.25f, 0.5f}));
    EXPECT_EQ(sunset.RightColor(), BLUE);
    EXPECT_EQ(AssetStore::Get<UIGradientColor>("Plain").LeftColor(), Color{});
    const auto& pairs = AssetStore::Get<UIGradientColorContainer>("Buttons").UIGradientColors();
    ASSERT_EQ(pairs.size(), 3u);
    // Compared by address: the set refers to the store's own pair, and a pair listed twice stays
    // in twice.
    EXPECT_EQ(pairs[0], &sunset);
    EXPECT_EQ(pairs[2], &sunset);
}

TEST_F(ColourTest, AnEmptySetOrABadColourIsRefusedAtLoading)
{
    EXPECT_THROW(AssetStore::LoadText("a.json", R"({ "UIGradientColorContainer": [
                     { "id": "Empty", "UIGradientColors": [] } ] })"),
                 AssetError);
    // Two numbers are too few for a colour, while three and four are accepted in the test above.
    EXPECT_THROW(AssetStore::LoadText("b.json",
                                      R"({ "UIGradientColor": [ { "id": "Short", "LeftColor": [1, 0] } ] })"),
                 AssetError);
}

TEST_F(ColourTest, ARandomPairIsAnyOfTheSetWithEqualChance)
{
    AssetStore::LoadText("colours.json", R"({
        "UIGradientColor": [ { "id": "A" }, { "id": "B" }, { "id": "C" } ],
        "UIGradientColorContainer": [ { "id": "Set", "UIGradientColors": ["A", "B", "C"] } ] })");
    const UIGradientColorContainer& set = AssetStore::Get<UIGradientColorContainer>("Set");
    // A fixed seed gives the same picks on each run, so the tolerance below cannot fail now and
    // then.
    Random::Seed(7);
    std::map<const UIGradientColor*, int> picks;
    for (int i = 0; i < 3000; ++i)
    {
        ++picks[set.GetRandomGradientColor()];
    }
    ASSERT_EQ(picks.size(), 3u) << "every pick is one of the three, each of them picked";
    for (const UIGradientColor* pair : set.UIGradientColors())
    {
        // 3000 picks over three pairs average 1000 each. The standard deviation is about 26, so
        // 120 allows for chance but not for a lopsided choice.
        EXPECT_NEAR(picks[pair], 1000, 120);
    }
}

TEST_F(ColourTest, ADisplayThatDoesNotAnimateShowsItsPairExactlyEveryFrame)
{
    const UIGradientColor first{RED, BLUE};
    const UIGradientColor second{GREEN, RED};
    UIGradientColorDisplay* display = Display(&first, false);
    HeadlessDriver::Step(1.0f / 60.0f);
    EXPECT_EQ(_gradient->FirstColor, RED);
    EXPECT_EQ(_gradient->SecondColor, BLUE);
    // Changed behind the display's back: only a display that writes each frame, and not just when
    // its pair changes, puts red back.
    _gradient->FirstColor = GREEN;
    HeadlessDriver::Step(1.0f / 60.0f);
    EXPECT_EQ(_gradient->FirstColor, RED);

    display->SetNewColors(&second);
    // The targets change within the call, while the gradient follows on the next frame.
    EXPECT_EQ(display->TargetLeftColor(), GREEN);
    EXPECT_EQ(display->TargetRightColor(), RED);
    HeadlessDriver::Step(1.0f / 60.0f);
    EXPECT_EQ(_gradient->FirstColor, GREEN);
    EXPECT_EQ(_gradient->SecondColor, RED);
}

TEST_F(ColourTest, AnAnimatedDisplayDriftsTowardItsTargetsWithoutOvershooting)
{
    const UIGradientColor start{RED, BLUE};
    const UIGradientColor next{BLUE, GREEN};
    UIGradientColorDisplay* display = Display(&start, true);
    // Set by hand so that the gap starts at exactly 1, whatever the build left in the gradient.
    _gradient->FirstColor = RED;
    _gradient->SecondColor = BLUE;
    display->SetNewColors(&next);

    float previousGap = 1.0f;
    for (int frame = 0; frame < 600; ++frame)
    {
        HeadlessDriver::Step(1.0f / 60.0f);
        // Red falls toward 0 and blue rises toward 1 on the first colour; the gap shrinks by 0 to 10 % a
        // frame.
        const float gap = _gradient->FirstColor.R;
        ASSERT_GE(gap, 0.0f);
        ASSERT_LE(gap, previousGap);
        // The largest share is 0.1, so a gap of 1 may fall to 0.9 in one frame but no lower. The
        // small extra term absorbs float rounding.
        ASSERT_GE(gap, previousGap * 0.9f - 1e-6f) << "frame " << frame;
        // Red and blue close their gaps by the same share, so their sum stays 1.
        EXPECT_NEAR(_gradient->FirstColor.B, 1.0f - gap, 1e-5f);
        previousGap = gap;
    }
    // 600 frames make 10 s, or 50 full waves of the share, enough to bring the gap close to
    // nothing.
    EXPECT_LT(previousGap, 0.01f);
    EXPECT_NEAR(_gradient->SecondColor.G, 1.0f, 0.01f);
    EXPECT_NEAR(_gradient->SecondColor.B, 0.0f, 0.01f);
}

// What holds during a pause is the share, not the colour, which goes on moving by that share each
// frame.
TEST_F(ColourTest, AnAnimatedDisplayHoldsWhileTheGameIsPaused)
{
    const UIGradientColor start{RED, RED};
    const UIGradientColor next{BLUE, BLUE};
    UIGradientColorDisplay* display = Display(&start, true);
    _gradient->FirstColor = RED;
    // Moves game time off 0, where the share would be 0 and the check below could not tell a
    // working frame from an idle one.
    HeadlessDriver::RunFor(0.05f);
    display->SetNewColors(&next);
    Time::SetTimeScale(0.0f);
    // The share stays where game time stopped, so each frame still closes the same part of the gap.
    const float share = UIGradientColorDisplay::PingPong(Time::TimeSinceStart(), 0.1f);
    const float before = _gradient->FirstColor.R;
    HeadlessDriver::Step(1.0f / 60.0f);
    // With a share of 0.05, for example, a red of 1 would become 0.95.
    EXPECT_NEAR(_gradient->FirstColor.R, before * (1.0f - share), 1e-5f);
}

TEST_F(ColourTest, SetTransparentDriftsTowardTheTransparentPair)
{
    const UIGradientColor start{RED, BLUE};
    UIGradientColorDisplay* display = Display(&start, true);
    _gradient->FirstColor = RED;
    _gradient->SecondColor = BLUE;
    display->SetTransparent();
    EXPECT_EQ(display->GradientColor(), &_transparent);
    HeadlessDriver::RunFor(10.0f);
    EXPECT_NEAR(_gradient->FirstColor.A, 0.0f, 1e-3f);
    EXPECT_NEAR(_gradient->SecondColor.A, 0.0f, 1e-3f);
    // The right colour starts as blue with no red, so reaching 1 shows that the whole colour
    // drifts, not only its alpha.
    EXPECT_NEAR(_gradient->SecondColor.R, 1.0f, 1e-3f);
}

TEST(PingPong, RisesAndFallsOverTwiceItsLength)
{
    EXPECT_FLOAT_EQ(UIGradientColorDisplay::PingPong(0.0, 0.1f), 0.0f);
    EXPECT_NEAR(UIGradientColorDisplay::PingPong(0.05, 0.1f), 0.05f, 1e-6f);
    EXPECT_NEAR(UIGradientColorDisplay::PingPong(0.1, 0.1f), 0.1f, 1e-6f);
    EXPECT_NEAR(UIGradientColorDisplay::PingPong(0.15, 0.1f), 0.05f, 1e-6f);
    EXPECT_NEAR(UIGradientColorDisplay::PingPong(0.2, 0.1f), 0.0f, 1e-6f);
    // Many periods in: 12.33 less 61 periods of 0.2 leaves 0.13, which is on the falling half, so
    // the result is 0.2 - 0.13 = 0.07.
    EXPECT_NEAR(UIGradientColorDisplay::PingPong(12.33, 0.1f), 0.07f, 1e-5f);
}

TEST_F(ColourTest, ADisplayWithoutItsGradientReportsItAndDoesNothing)
{
    LogCapture log;
    const UIGradientColor pair{RED, BLUE};
    UIGradientColorDisplay* display = TheScene().CreateObject("Bare")->AddComponent<UIGradientColorDisplay>();
    // Both the new pair and the frame after it have to cope with the absent gradient.
    display->SetNewColors(&pair);
    HeadlessDriver::Step(1.0f / 60.0f);
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "_uiGradient is not assigned!"));
}

TEST_F(ColourTest, APersistentColourPinsItsColourOnItsImagesEveryFrame)
{
    GameObject* holder = TheScene().CreateObject("Holder");
    Image* first = TheScene().CreateObject("First")->AddComponent<Image>();
    Image* second = TheScene().CreateObject("Second")->AddComponent<Image>();
    Image* gone = TheScene().CreateObject("Gone")->AddComponent<Image>();
    PersistentColor* pin = holder->AddComponent<PersistentColor>();
    EXPECT_EQ(pin->GetColor(), Color{});
    // The null entry and the image destroyed on the next line stand before the second image, so
    // they must be passed over without ending the loop.
    pin->SetImages({first, nullptr, gone, second});
    TheScene().Destroy(&gone->GetGameObject());
    pin->SetColor(GREEN);
    HeadlessDriver::Step(1.0f / 60.0f);
    EXPECT_EQ(first->GetColor(), GREEN);
    EXPECT_EQ(second->GetColor(), GREEN);
    // An outside change lasts only until the next frame, when the pinned colour is written again.
    first->SetColor(RED);
    HeadlessDriver::Step(1.0f / 60.0f);
    EXPECT_EQ(first->GetColor(), GREEN);
}
} // namespace
