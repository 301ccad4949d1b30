/*
 * Checks how progress bars turn a percentage into a fill: at once, eased over frames, as a ring,
 * with a blended colour and as the trigger of level-ups. While an easing runs the bar has a
 * running routine, so the tests step frames until that count is 0 and then read the image's
 * horizontal scale. In the fed level-up tests control goes round in a loop: an XP change sets the
 * progress, an easing that ends full raises the level, and the XP left over gives the next target.
 */
#include "DisplayTestFixture.h"

#include "engine/core/LogCapture.h"
#include "engine/ui/Image.h"
#include "game/displays/DisplayBuilder.h"
#include "game/displays/ProgressBar.h"
#include "game/displays/ProgressBarCircular.h"
#include "game/displays/ProgressBarColorChanger.h"
#include "game/displays/ProgressBarLevelUp.h"
#include "tests/engine/render/FrameProbe.h"

#include <cmath>
#include <vector>

namespace
{
// Upper bound on the frames stepped for one easing, so that one which never ends fails a check
// instead of hanging the test.
constexpr int EASING_FRAME_LIMIT = 2000;

class ProgressBarTest : public DisplayTest
{
protected:
    // The bar comes up full, with scale and value 1, and the cases below count from there.
    ProgressBar* Bar(bool inSmooth, bool inInverse = false)
    {
        ProgressBar* bar = DisplayBuilder::CreateProgressBar(Canvas(), "Bar");
        bar->SetSmoothLerp(inSmooth);
        bar->SetInverse(inInverse);
        return bar;
    }

    // Reads the image's object, not the bar's: a bar can drive an image that sits elsewhere.
    static float ScaleOf(const ProgressBar* inBar) { return inBar->GetImage()->GetGameObject().LocalScale.x; }

    // Steps frames until the bar's easing has ended; the frames it took.
    int EaseToEnd(ProgressBar* inBar, float inFrame = FRAME)
    {
        return StepUntil([inBar] { return inBar->RunningRoutineCount() == 0; }, EASING_FRAME_LIMIT, inFrame);
    }
};

struct DirectCase
{
    bool Inverse;
    float Percentage;
    float Scale;
};

class DirectProgress : public ProgressBarTest, public ::testing::WithParamInterface<DirectCase>
{
};

TEST_P(DirectProgress, SetsTheScaleAtOnceInsideTheTrackWithoutWritingTheValue)
{
    const DirectCase& c = GetParam();
    ProgressBar* bar = Bar(false, c.Inverse);
    bar->SetProgress(c.Percentage);
    EXPECT_FLOAT_EQ(ScaleOf(bar), c.Scale);
    EXPECT_EQ(bar->GetImage()->GetGameObject().LocalScale.y, 1.0f);
    EXPECT_EQ(bar->RunningRoutineCount(), 0u);
    EXPECT_EQ(bar->Value(), 1.0f);
}

// An inverse bar shows 1 - Percentage: 0.3 gives 0.7, and 1.2 gives -0.2, which is held at 0.
// Plain 1.4 and -0.2 are held at 1 and 0.
INSTANTIATE_TEST_SUITE_P(Cases, DirectProgress,
                         ::testing::Values(DirectCase{false, 0.3f, 0.3f}, DirectCase{true, 0.3f, 0.7f},
                                           DirectCase{false, 0.0f, 0.0f}, DirectCase{false, 1.4f, 1.0f},
                                           DirectCase{false, -0.2f, 0.0f}, DirectCase{true, 1.2f, 0.0f}));

struct EasedCase
{
    bool Inverse;
    float Percentage;
    float Scale;
    float Value;
};

class EasedProgress : public ProgressBarTest, public ::testing::WithParamInterface<EasedCase>
{
};

TEST_P(EasedProgress, CoversAFixedShareOfTheDistanceEachFrameThenLandsOnTheTarget)
{
    const EasedCase& c = GetParam();
    ProgressBar* bar = Bar(true, c.Inverse);
    bar->SetProgress(c.Percentage);
    // The first step runs at once.
    float remaining = std::abs(ScaleOf(bar) - c.Scale);
    // From the full scale of 1 to a target of 0.5 the distance is 0.5, so one step leaves 0.5 * (1
    // - StepShare).
    EXPECT_NEAR(remaining, std::abs(1.0f - c.Scale) * (1.0f - bar->StepShare()), 1e-5f);
    EXPECT_FLOAT_EQ(bar->Value(), c.Value);
    while (bar->RunningRoutineCount() > 0)
    {
        Frame();
        const float now = std::abs(ScaleOf(bar) - c.Scale);
        // The frame that ends the easing puts the bar on the target, so the fixed share holds just
        // for the frames before it.
        if (bar->RunningRoutineCount() > 0)
        {
            ASSERT_NEAR(now, remaining * (1.0f - bar->StepShare()), 1e-5f);
            // It never jumps past the target.
            ASSERT_GT(now, 0.0f);
        }
        remaining = now;
    }
    // An exact comparison: taking a share of what remains only comes closer and closer, so the
    // last step has to write the target itself.
    EXPECT_EQ(ScaleOf(bar), c.Scale);
    EXPECT_FLOAT_EQ(bar->Value(), c.Value);
}

// With 3.5 the target is held at 1, where the bar already stands, so there is no distance to
// cover.
INSTANTIATE_TEST_SUITE_P(Cases, EasedProgress,
                         ::testing::Values(EasedCase{false, 0.5f, 0.5f, 0.5f},
                                           EasedCase{true, 0.3f, 0.7f, 0.3f},
                                           EasedCase{false, 0.0f, 0.0f, 0.0f},
                                           EasedCase{false, 3.5f, 1.0f, 1.0f}));

TEST_F(ProgressBarTest, AnEasingTakesAsManyFramesWhateverTheirLengthAndAlsoWhilePaused)
{
    std::vector<int> frames;
    // The 0 marks the paused run: it sets the time scale to 0 but still steps frames of the normal
    // length.
    for (const float frame : {1.0f / 30.0f, 1.0f / 120.0f, 0.0f})
    {
        ProgressBar* bar = Bar(true);
        Time::SetTimeScale(frame == 0.0f ? 0.0f : 1.0f);
        bar->SetProgress(0.25f);
        frames.push_back(EaseToEnd(bar, frame == 0.0f ? FRAME : frame));
        EXPECT_EQ(ScaleOf(bar), 0.25f);
        TheScene().Destroy(&bar->GetGameObject());
        Frame();
    }
    // Shows that the easing ended by itself; runs that all hit the limit would be equal too.
    EXPECT_LT(frames[0], EASING_FRAME_LIMIT);
    EXPECT_EQ(frames[1], frames[0]);
    EXPECT_EQ(frames[2], frames[0]);
}

TEST_F(ProgressBarTest, ANewTargetReplacesTheEasingUnderWay)
{
    ProgressBar* bar = Bar(true);
    bar->SetProgress(0.2f);
    Frame(20);
    ASSERT_LT(ScaleOf(bar), 0.9f);
    const float halfWay = ScaleOf(bar);
    bar->SetProgress(0.9f);
    // The old routine must stop when the new one starts, or both would pull the scale toward
    // different targets.
    EXPECT_EQ(bar->RunningRoutineCount(), 1u);
    Frame();
    // It turns round toward the new target.
    EXPECT_GT(ScaleOf(bar), halfWay);
    EaseToEnd(bar);
    EXPECT_EQ(ScaleOf(bar), 0.9f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.9f);
}

TEST_F(ProgressBarTest, ATargetAlreadyWithinReachEndsAtOnceWithoutWritingTheValue)
{
    ProgressBar* bar = Bar(true);
    bar->SetProgress(0.5f);
    EaseToEnd(bar);
    // 0.504 is only 0.004 from the present scale, close enough to count as reached, so the bar
    // keeps exactly 0.5.
    bar->SetProgress(0.504f);
    EXPECT_EQ(bar->RunningRoutineCount(), 0u);
    EXPECT_EQ(ScaleOf(bar), 0.5f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
}

TEST_F(ProgressBarTest, ABarWithoutAnImageReportsItAndIgnoresProgress)
{
    LogCapture log;
    GameObject* object = UIBuilder::CreateElement(Canvas(), "Bare");
    ProgressBar* bar = object->AddComponent<ProgressBar>();
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "_image is not assigned!"));
    bar->SetProgress(0.4f);
    EXPECT_EQ(bar->RunningRoutineCount(), 0u);
    EXPECT_EQ(object->LocalScale.x, 1.0f);
}

TEST_F(ProgressBarTest, AnEasingEndsWhenItsImageIsDestroyed)
{
    ProgressBar* bar = DisplayBuilder::CreateProgressBar(Canvas(), "Bar");
    GameObject* carrier = UIBuilder::CreateElement(Canvas(), "Carrier");
    // A second bar on its own object scales the first bar's image, so the image can disappear
    // while this bar lives on.
    ProgressBar* remote = Build(
        [&]
        {
            ProgressBar* made = carrier->AddComponent<ProgressBar>();
            made->SetImage(bar->GetImage());
            return made;
        });
    remote->SetProgress(0.1f);
    TheScene().Destroy(&bar->GetGameObject());
    Frame(2);
    EXPECT_EQ(remote->RunningRoutineCount(), 0u);
    remote->SetProgress(0.6f);
    EXPECT_EQ(remote->RunningRoutineCount(), 0u);
}

TEST_F(ProgressBarTest, TheFillIsDrawnAtItsShareOfTheTrackWithRoundEnds)
{
    ProgressBar* bar = Bar(false);
    GameObject& track = *bar->GetGameObject().Parent();
    // The track is twice BAR_HEIGHT high, so a corner radius of BAR_HEIGHT is half its height and
    // makes the ends half circles.
    track.GetComponent<RectTransform>()->Place(
        {0.5f, 0.5f}, {0.0f, 0.0f}, {DisplayBuilder::BAR_WIDTH, DisplayBuilder::BAR_HEIGHT * 2.0f});
    bar->GetImage()->CornerRadius = DisplayBuilder::BAR_HEIGHT;
    track.GetComponent<Image>()->CornerRadius = DisplayBuilder::BAR_HEIGHT;
    bar->SetProgress(0.25f);
    Frame();
    TheRenderer().SavePng(PictureFolder() + "/displays_progress_bar.png");
    const FrameProbe frame(TheRenderer().CaptureFrame());
    // The output is a quarter of the reference size.
    const Rect trackPixels = track.GetComponent<RectTransform>()->CanvasBounds();
    const float left = trackPixels.X * 0.25f;
    const float top = trackPixels.Y * 0.25f;
    const float width = trackPixels.W * 0.25f;
    const float height = trackPixels.H * 0.25f;
    const Rgba trackColor{233, 229, 246, 255};
    const int filled = frame.CountDifferent({left, top, width, height}, trackColor);
    // The area of the fill as a plain box. A track of 100 by 20 output pixels would give 500, and
    // the count would have to lie between 400 and 510.
    const float ideal = width * 0.25f * height;
    // A rounded quarter: a little less than its box, far more than a squeezed corner would leave out.
    EXPECT_GT(filled, ideal * 0.8f);
    EXPECT_LT(filled, ideal * 1.02f);
    // The corner of the fill's box lies outside its round end.
    const Rgba corner = frame.At(static_cast<int>(left) + 1, static_cast<int>(top) + 1);
    EXPECT_NEAR(corner.R, trackColor.R, 12);
    EXPECT_NEAR(corner.B, trackColor.B, 12);
    // Nothing is drawn past the fill's end (short of the track's own round end).
    EXPECT_EQ(frame.CountDifferent({left + width * 0.3f, top, width * 0.6f, height}, trackColor), 0);
}

TEST_F(ProgressBarTest, ACircularBarSetsItsFillAtOnceAndTurnsRoundWhenEmptied)
{
    ProgressBarCircular* ring = DisplayBuilder::CreateCircularProgressBar(Canvas(), "Ring");
    Image& image = *ring->GetImage();
    ASSERT_EQ(image.Fill.Method, eFillMethod::Radial);
    const bool clockwise = image.Fill.Clockwise;
    struct Step
    {
        float Percentage;
        float Fill;
        bool Inverse;
    };
    // The steps build on one another, since the ring keeps its direction. A percentage of 0 or
    // less first sets the fill in the current direction and then turns it round: after 0 the ring
    // is inverse, so 0.4 fills 1 - 0.4 = 0.6, and -0.1 gives 1.1, held at 1, before it turns back.
    for (const Step& step : {Step{0.4f, 0.4f, false}, Step{0.0f, 0.0f, true}, Step{0.4f, 0.6f, true},
                             Step{-0.1f, 1.0f, false}, Step{0.7f, 0.7f, false}})
    {
        SCOPED_TRACE(step.Percentage);
        ring->SetProgress(step.Percentage);
        EXPECT_EQ(ring->RunningRoutineCount(), 0u);
        EXPECT_FLOAT_EQ(image.FillAmount(), step.Fill);
        EXPECT_EQ(ring->IsInverse(), step.Inverse);
        EXPECT_EQ(image.Fill.Clockwise, step.Inverse ? !clockwise : clockwise);
        EXPECT_EQ(ring->Value(), 1.0f);
    }
}

TEST_F(ProgressBarTest, TheColourChangerStartsFullAndBlendsTowardEmpty)
{
    const Color full{0.0f, 1.0f, 0.0f, 1.0f};
    const Color empty{1.0f, 0.0f, 0.0f, 0.5f};
    ProgressBar* bar = Bar(true);
    ProgressBarColorChanger* changer = Build(
        [&]
        {
            auto* made = bar->GetGameObject().AddComponent<ProgressBarColorChanger>();
            made->SetFullColor(full);
            made->SetEmptyColor(empty);
            return made;
        });
    bar->GetImage()->SetColor(Color{0.3f, 0.3f, 0.3f, 1.0f});
    Frame();
    EXPECT_EQ(bar->GetImage()->GetColor(), full);

    struct Case
    {
        float Percentage;
        Color Expected;
    };
    // The argument counts toward empty. Halfway, red goes from 0 to 0.5, green from 1 to 0.5 and
    // alpha from 1 to 0.75; values outside 0 to 1 stop at the nearer end.
    for (const Case& c : {Case{0.0f, full}, Case{1.0f, empty}, Case{0.5f, Color{0.5f, 0.5f, 0.0f, 0.75f}},
                          Case{1.5f, empty}, Case{-1.0f, full}})
    {
        SCOPED_TRACE(c.Percentage);
        changer->UpdateImageColor(c.Percentage);
        const Color& color = bar->GetImage()->GetColor();
        EXPECT_FLOAT_EQ(color.R, c.Expected.R);
        EXPECT_FLOAT_EQ(color.G, c.Expected.G);
        EXPECT_FLOAT_EQ(color.A, c.Expected.A);
    }
    changer->InitializeImageColor();
    EXPECT_EQ(bar->GetImage()->GetColor(), full);
}

TEST_F(ProgressBarTest, AColourChangerWithoutABarReportsItsImage)
{
    LogCapture log;
    // The object has an Image but no ProgressBar. The changer takes its image from the bar, so it
    // still reports none.
    UIBuilder::CreateImage(Canvas(), "Plain", Color{})
        ->GetGameObject()
        .AddComponent<ProgressBarColorChanger>();
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "_image is not assigned!"));
}

// The experience bar with its feeder, as the profile widget drives it: the fill is XP over the XP needed.
class LevelUpBarTest : public ProgressBarTest
{
protected:
    void SetUp() override
    {
        ProgressBarTest::SetUp();
        SetDrawing(false);
        _bar = DisplayBuilder::CreateProgressBar<ProgressBarLevelUp>(Canvas(), "XP");
        _bar->SetControlsLevelUp(true);
        GameData::OnPlayerLevelChanged.AddListener(
            [this] {
                _levelsAtFrames.push_back({GameData::CurrentData.Level, Time::FrameCount()});
            });
    }

    // The direct call is needed because the bar starts full and no XP event has come yet.
    void Feed()
    {
        GameData::OnPlayerXPChanged.AddListener([this] { ShowExperience(); });
        ShowExperience();
    }

    void ShowExperience()
    {
        // The share may pass 1: 640 XP at level 1 gives 640 / 100 = 6.4, which the bar holds at
        // full.
        _bar->SetProgress(static_cast<float>(GameData::CurrentData.XP) /
                          static_cast<float>(GameData::GetRequiredXP()));
    }

    struct LevelAtFrame
    {
        int Level;
        std::uint64_t Frame;
    };

    ProgressBarLevelUp* _bar = nullptr;
    std::vector<LevelAtFrame> _levelsAtFrames;
};

struct LevelUpCase
{
    bool Controls;
    int XP;
    float Percentage;
    int Level;
};

class LevelUpWhenFull : public LevelUpBarTest, public ::testing::WithParamInterface<LevelUpCase>
{
};

TEST_P(LevelUpWhenFull, RaisesTheLevelOnceWhenAnEasingEndsFullAndTheStoreAllowsIt)
{
    const LevelUpCase& c = GetParam();
    _bar->SetControlsLevelUp(c.Controls);
    GameData::SetXP(c.XP);
    // The bar starts full, so it is first brought down to 0.5; otherwise a target of 1 would count
    // as reached and no easing would run.
    _bar->SetProgress(0.5f);
    EaseToEnd(_bar);
    EXPECT_EQ(GameData::CurrentData.Level, 1);
    _bar->SetProgress(c.Percentage);
    EaseToEnd(_bar);
    EXPECT_EQ(GameData::CurrentData.Level, c.Level);
    EXPECT_EQ(_levelsAtFrames.size(), static_cast<std::size_t>(c.Level - 1));
}

// Level 1 needs 100 XP, so 150 is enough and 99 is not. With 350 XP, 250 remain after the first
// level-up, more than the 200 level 2 needs, yet one easing gives one level.
INSTANTIATE_TEST_SUITE_P(Cases, LevelUpWhenFull,
                         ::testing::Values(LevelUpCase{true, 150, 1.0f, 2}, LevelUpCase{true, 150, 0.99f, 1},
                                           LevelUpCase{false, 150, 1.0f, 1}, LevelUpCase{true, 99, 1.0f, 1},
                                           LevelUpCase{true, 350, 1.5f, 2}));

TEST_F(LevelUpBarTest, ExperienceForThreeLevelsGivesThreeLevelUpsOneAfterAnother)
{
    Feed();
    // 100 + 200 + 300 XP leaves level 1, 2 and 3, with 40 to spare toward level 5.
    GameData::IncreaseXP(640);
    // Waits for both: level 4 comes when the third fill ends, and the bar then still has to ease
    // to 40 of 400.
    StepUntil([this] { return GameData::CurrentData.Level == 4 && _bar->RunningRoutineCount() == 0; },
              4 * EASING_FRAME_LIMIT);
    ASSERT_EQ(_levelsAtFrames.size(), 3u);
    for (std::size_t i = 0; i < _levelsAtFrames.size(); ++i)
    {
        EXPECT_EQ(_levelsAtFrames[i].Level, static_cast<int>(i) + 2);
        if (i > 0)
        {
            // Each level-up has its own fill: the bar eases up again between two of them.
            EXPECT_GT(_levelsAtFrames[i].Frame, _levelsAtFrames[i - 1].Frame + 100);
        }
    }
    EXPECT_EQ(GameData::CurrentData.XP, 40);
    EXPECT_FLOAT_EQ(ScaleOf(_bar), 40.0f / 400.0f);
    // Nothing more is due, and nothing more happens.
    Frame(300);
    EXPECT_EQ(GameData::CurrentData.Level, 4);
}

TEST_F(LevelUpBarTest, AfterALevelUpTheBarFillsAgainFromEmpty)
{
    Feed();
    // 250 XP fills the bar at level 1; the level-up takes 100 and leaves 150 of the 200 that level
    // 2 needs.
    GameData::IncreaseXP(250);
    StepUntil([this] { return GameData::CurrentData.Level == 2; }, EASING_FRAME_LIMIT);
    ASSERT_EQ(GameData::CurrentData.Level, 2);
    // Read right after the level-up, when a bar easing down from full would still be near 1: it
    // has to be emptied first and then rise to 0.75.
    EXPECT_LT(ScaleOf(_bar), 0.1f);
    EaseToEnd(_bar);
    EXPECT_EQ(GameData::CurrentData.Level, 2);
    EXPECT_FLOAT_EQ(ScaleOf(_bar), 150.0f / 200.0f);
}
} // namespace
