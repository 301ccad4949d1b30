#include "tests/engine/core/EngineTestFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StandardAnimations.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "scenes/templates/TaskAnimations.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
// Frame times that are exact in binary keep the expected values exact.
constexpr float FRAME = 0.0625f;

void RunSeconds(float inSeconds)
{
    for (float t = 0.0f; t < inSeconds - 1e-6f; t += FRAME)
    {
        HeadlessDriver::Step(FRAME);
    }
}

struct TaskCase
{
    const char* Set;
    std::shared_ptr<const AnimatorController> (*Build)();
    std::vector<std::string> States;
    const char* RestingState;
    float Alpha;
    float RotationY;
};

class TaskSets : public EngineTest, public ::testing::WithParamInterface<TaskCase>
{
};

TEST_P(TaskSets, HaveTheNamedStatesAndRestWhereTheGameExpects)
{
    const TaskCase& c = GetParam();
    Animator* animator = TheScene().CreateObject(c.Set)->AddComponent<Animator>();
    animator->SetController(c.Build());
    for (const std::string& state : c.States)
    {
        EXPECT_TRUE(animator->HasState(state)) << c.Set << " lacks " << state;
    }
    EXPECT_EQ(animator->CurrentStateName(), c.RestingState);
    EXPECT_FLOAT_EQ(animator->Current().Alpha, c.Alpha);
    EXPECT_FLOAT_EQ(animator->Current().RotationY, c.RotationY);
    for (const std::string& state : c.States)
    {
        animator->Play(state);
        RunSeconds(2.0f);
        EXPECT_TRUE(animator->HasState(animator->CurrentStateName()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Builders, TaskSets,
    ::testing::Values(
        TaskCase{
            "Card", [] { return TaskAnimations::Card(); }, {"Show", "Hide", "FadeOut"}, "Show", 1.0f, 0.0f},
        TaskCase{"ScorePanel",
                 [] { return TaskAnimations::ScorePanel(false); },
                 {"FadeIn", "FadeOut", "FadeFalseWordsIn"},
                 "FadeOut",
                 0.0f,
                 0.0f},
        TaskCase{"FalseWords",
                 [] { return TaskAnimations::FalseWords(); },
                 {"FadeIn", "FadeOut", "FadeFalseWordsIn"},
                 "FadeIn",
                 0.0f,
                 0.0f}),
    [](const ::testing::TestParamInfo<TaskCase>& inInfo) { return std::string(inInfo.param.Set); });

TEST_F(EngineTest, ACardTurnsFaceDownAndUpAgainAcrossTheEdge)
{
    Animator* card = TheScene().CreateObject("Card")->AddComponent<Animator>();
    card->SetController(TaskAnimations::Card());
    card->CrossFade(StandardAnimations::HIDE, TaskAnimations::FLIP_SECONDS);
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(card->Current().RotationY, 180.0f);
    card->CrossFade(StandardAnimations::SHOW, TaskAnimations::FLIP_SECONDS);
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(card->Current().RotationY, 0.0f);
}
} // namespace
