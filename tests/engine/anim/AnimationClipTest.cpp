/*
 * Checks keyframe curves, the clips built from them and the loading of animator controllers from
 * JSON, with no scene or frame loop. The tests climb in layers: a curve turns a time into a
 * number, a clip maps curves onto animated properties and handles looping and length, and a
 * controller asset groups clips into named states. Curve and clip tests work on local values.
 * Asset tests go through the static AssetStore, so their fixture empties it around each test.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimatorControllerAsset.h"
#include "engine/core/AssetError.h"
#include "engine/core/AssetStore.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// One point on a ramp from 10 to 20 over 2 seconds: the easing, the time asked for in seconds and
// the value due there.
struct EaseCase
{
    eEasing Easing;
    float Time;
    float Expected;
};

class CurveEasing : public ::testing::TestWithParam<EaseCase>
{
};

// Time 1 is halfway, u = 0.5, where the easings part: EaseIn gives u² = 0.25, so 12.5, and EaseOut
// gives 1 - (1 - u)² = 0.75, so 17.5. EaseInOut also gives 15 there, like Linear, so it is told
// apart at time 0.5: u = 0.25 gives 3u² - 2u³ = 0.15625, so 11.5625. Constant keeps the first
// key's value until the second key's time is reached.
TEST_P(CurveEasing, EvaluatesTheSegmentWithItsEasing)
{
    const EaseCase& c = GetParam();
    const AnimationCurve curve = AnimationCurve::Ramp(10.0f, 20.0f, 2.0f, c.Easing);
    EXPECT_NEAR(curve.Evaluate(c.Time), c.Expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Easings, CurveEasing,
    ::testing::Values(EaseCase{eEasing::Linear, 0.5f, 12.5f}, EaseCase{eEasing::Linear, 1.0f, 15.0f},
                      EaseCase{eEasing::EaseIn, 1.0f, 12.5f}, EaseCase{eEasing::EaseOut, 1.0f, 17.5f},
                      EaseCase{eEasing::EaseInOut, 1.0f, 15.0f}, EaseCase{eEasing::EaseInOut, 0.5f, 11.5625f},
                      EaseCase{eEasing::Constant, 1.9f, 10.0f}, EaseCase{eEasing::Constant, 2.0f, 20.0f},
                      // Outside the keys the curve holds its end values.
                      EaseCase{eEasing::Linear, -1.0f, 10.0f}, EaseCase{eEasing::EaseOut, 5.0f, 20.0f}));

TEST(AnimationCurve, KeysGivenOutOfOrderAreSortedByTime)
{
    // Each pair is time, then value. Sorted, the keys form a peak of 4 at time 1, so 0.5 and 1.5
    // both lie halfway along a slope and give 2.
    const AnimationCurve curve({{1.0f, 4.0f}, {0.0f, 0.0f}, {2.0f, 0.0f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 2.0f);
    EXPECT_FLOAT_EQ(curve.Duration(), 2.0f);
}

TEST(AnimationClip, LoopingClipWrapsAndAnotherHoldsItsEnd)
{
    AnimationClip clip;
    clip.Add(eAnimatedProperty::OffsetX, AnimationCurve::Ramp(0.0f, 100.0f, 1.0f));
    // Without looping, a time past the last key gives the end value. With looping, whole lengths
    // are taken off first: 1.25 becomes 0.25 and gives 25, 3.5 becomes 0.5 and gives 50.
    EXPECT_FLOAT_EQ(clip.Sample(1.25f).PositionOffset.x, 100.0f);
    clip.SetLoop(true);
    EXPECT_FLOAT_EQ(clip.Sample(1.25f).PositionOffset.x, 25.0f);
    EXPECT_FLOAT_EQ(clip.Sample(3.5f).PositionOffset.x, 50.0f);
}

// Tint is optional and is set only once a tint channel is animated; the channels left out then
// count as 1. Animating ScaleY alone likewise leaves x at its resting 1.
TEST(AnimationClip, ChannelsNotAnimatedKeepTheirRestingValues)
{
    AnimationClip clip;
    clip.Add(eAnimatedProperty::ScaleY, AnimationCurve::Hold(2.0f))
        .Add(eAnimatedProperty::TintG, AnimationCurve::Hold(0.5f));
    const AnimatedValues values = clip.Sample(0.0f);
    EXPECT_FLOAT_EQ(values.Alpha, 1.0f);
    EXPECT_EQ(values.Scale, glm::vec2(1.0f, 2.0f));
    EXPECT_EQ(values.PositionOffset, glm::vec2(0.0f));
    EXPECT_FLOAT_EQ(values.RotationY, 0.0f);
    ASSERT_TRUE(values.Tint.has_value());
    EXPECT_EQ(*values.Tint, (Color{1.0f, 0.5f, 1.0f, 1.0f}));
    EXPECT_FALSE(AnimationClip().Sample(0.0f).Tint.has_value());
}

TEST(AnimationClip, LengthIsTheLastKeyUnlessSet)
{
    AnimationClip clip;
    clip.Add(eAnimatedProperty::Alpha, AnimationCurve::Ramp(0.0f, 1.0f, 0.5f))
        .Add(eAnimatedProperty::Scale, AnimationCurve::Ramp(1.0f, 2.0f, 0.75f));
    // The longest channel decides: keys end at 0.5 and 0.75, so the length is 0.75.
    EXPECT_FLOAT_EQ(clip.Length(), 0.75f);
    clip.SetLength(2.0f).SetLoop(true);
    // Past its keys a looping clip rests on their end values until it wraps.
    EXPECT_FLOAT_EQ(clip.Sample(1.5f).Scale.x, 2.0f);
    // The wrap uses the set length of 2, not the 0.75 of the keys: 2.25 becomes 0.25, half of the
    // alpha ramp of 0.5 seconds.
    EXPECT_FLOAT_EQ(clip.Sample(2.25f).Alpha, 0.5f);
}

class ControllerAssetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The store is static and outlives a test. The type has to be registered before any text
        // with an AnimatorController section is loaded.
        AssetStore::RegisterType<AnimatorControllerAsset>();
        AssetStore::Clear();
    }
    void TearDown() override { AssetStore::Clear(); }
};

TEST_F(ControllerAssetTest, LoadsStatesTracksAndTheDefaultState)
{
    AssetStore::LoadText("animations.json", R"({ "AnimatorController": [ { "id": "Badge",
        "DefaultState": "Hide", "DefaultTime": 1,
        "States": [
          { "Name": "Show", "Next": "Idle", "NextBlend": 0.1,
            "Tracks": [ { "Property": "Alpha", "Easing": "EaseOut", "Keys": [[0, 0], [0.5, 1]] },
                        { "Property": "TintR", "Keys": [[0, 1], [0.5, 0.25]] } ] },
          { "Name": "Idle", "Loop": true, "Length": 2,
            "Tracks": [ { "Property": "RotationY", "Keys": [[0, 0], [1, 90]] } ] },
          { "Name": "Hide", "Tracks": [ { "Property": "Alpha", "Keys": [[0, 1], [0.2, 0]] } ] } ] } ] })");

    const AnimatorController& controller = *AssetStore::Get<AnimatorControllerAsset>("Badge").Controller();
    ASSERT_EQ(controller.States().size(), 3u);
    const AnimationState* show = controller.Find("Show");
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->Next, "Idle");
    EXPECT_FLOAT_EQ(show->NextBlendSeconds, 0.1f);
    // 0.25 is halfway to the key at 0.5, and EaseOut turns that half into 0.75; linear easing
    // would give 0.5.
    EXPECT_FLOAT_EQ(show->Clip.Sample(0.25f).Alpha, 0.75f);
    EXPECT_FLOAT_EQ(show->Clip.Sample(0.5f).Tint->R, 0.25f);
    const AnimationState* idle = controller.Find("Idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_TRUE(idle->Clip.Loop());
    // The Length field wins over the last key, which lies at 1.
    EXPECT_FLOAT_EQ(idle->Clip.Length(), 2.0f);
    EXPECT_EQ(controller.DefaultState(), "Hide");
    EXPECT_FLOAT_EQ(controller.DefaultNormalizedTime(), 1.0f);
}

// States is pasted in right after the "States" key, so it can also carry fields that follow the
// array, as the DefaultState case does. Complaint is a part of the message the error has to
// contain.
struct BadAsset
{
    const char* States;
    const char* Complaint;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from the fixture.
class ControllerAssetErrors : public ControllerAssetTest, public ::testing::WithParamInterface<BadAsset>
{
};

TEST_P(ControllerAssetErrors, NameTheFaultyField)
{
    const std::string text =
        std::string(R"({ "AnimatorController": [ { "id": "Bad", "States": )") + GetParam().States + " } ] }";
    try
    {
        AssetStore::LoadText("animations.json", text);
        // Reached only if nothing was thrown. An exception of another type passes the catch below,
        // and GoogleTest reports it as a failure of the test.
        FAIL() << "loading should fail";
    }
    catch (const AssetError& error)
    {
        EXPECT_NE(std::string(error.what()).find(GetParam().Complaint), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ControllerAssetErrors,
    ::testing::Values(
        BadAsset{R"([ { "Name": "A", "Tracks": [ { "Property": "Colour", "Keys": [[0, 1]] } ] } ])",
                 "Property"},
        BadAsset{
            R"([ { "Name": "A", "Tracks": [ { "Property": "Alpha", "Easing": "Bouncy", "Keys": [[0, 1]] } ] } ])",
            "Easing"},
        BadAsset{R"([ { "Name": "A", "Tracks": [ { "Property": "Alpha", "Keys": [[0, 1, 2]] } ] } ])",
                 "Keys"},
        BadAsset{R"([ { "Name": "A", "Tracks": [ { "Property": "Alpha", "Keys": [] } ] } ])", "Keys"},
        BadAsset{R"([ { "Name": "A", "Next": "B", "Tracks": [] } ])", "unknown next state 'B'"},
        BadAsset{R"([ { "Name": "A", "Tracks": [] } ], "DefaultState": "B")", "DefaultState"}));
} // namespace
