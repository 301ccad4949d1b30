/*
 * Checks the animation controllers that TaskAnimations builds. A parameterised suite compares the
 * states and the rest values of each controller with a table, using the checks inherited from
 * StateMachineSets, and a separate test plays the card's flip on a live Animator.
 */
#include "tests/engine/anim/StateMachineSets.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StandardAnimations.h"
#include "scenes/templates/TaskAnimations.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
// Adds nothing but a name of its own, under which the cases below are instantiated apart from
// other suites that use the same base.
class TaskSets : public StateMachineSets
{
};

TEST_P(TaskSets, HaveTheNamedStatesAndRestWhereTheGameExpects)
{
    ExpectNamedStatesAndRest();
}

// Each builder is a lambda, so a controller is built when its test asks for it and not while the
// table is set up. ScorePanel and FalseWords have the same three states but rest differently, in
// FadeOut and in FadeIn. The last lambda turns Set into the end of the test's name, so Set must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Builders, TaskSets,
                         ::testing::Values(StateMachineCase{"Card",
                                                            [] { return TaskAnimations::Card(); },
                                                            {"Show", "Hide", "FadeOut"},
                                                            "Show",
                                                            1.0f,
                                                            0.0f,
                                                            0.0f},
                                           StateMachineCase{"ScorePanel",
                                                            [] { return TaskAnimations::ScorePanel(false); },
                                                            {"FadeIn", "FadeOut", "FadeFalseWordsIn"},
                                                            "FadeOut",
                                                            0.0f,
                                                            0.0f,
                                                            0.0f},
                                           StateMachineCase{"FalseWords",
                                                            [] { return TaskAnimations::FalseWords(); },
                                                            {"FadeIn", "FadeOut", "FadeFalseWordsIn"},
                                                            "FadeIn",
                                                            0.0f,
                                                            0.0f,
                                                            0.0f}),
                         [](const ::testing::TestParamInfo<StateMachineCase>& inInfo)
                         { return std::string(inInfo.param.Set); });

TEST_F(EngineTest, ACardTurnsFaceDownAndUpAgainAcrossTheEdge)
{
    Animator* card = TheScene().CreateObject("Card")->AddComponent<Animator>();
    card->SetController(TaskAnimations::Card());
    card->CrossFade(StandardAnimations::HIDE, TaskAnimations::FLIP_SECONDS);
    // The run has to outlast FLIP_SECONDS, since the angle is compared with the end of the turn.
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(card->Current().RotationY, 180.0f);
    card->CrossFade(StandardAnimations::SHOW, TaskAnimations::FLIP_SECONDS);
    RunSeconds(1.0f);
    // The way back must return to 0; a card that kept turning the same way would end at 360 and
    // fail.
    EXPECT_FLOAT_EQ(card->Current().RotationY, 0.0f);
}
} // namespace
