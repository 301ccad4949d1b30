#pragma once

#include "tests/engine/core/EngineTestFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"

#include <memory>
#include <string>
#include <vector>

// Frame times that are exact in binary keep the expected values exact.
inline constexpr float ANIMATION_FRAME = 0.0625f;

inline void RunSeconds(float inSeconds)
{
    for (float t = 0.0f; t < inSeconds - 1e-6f; t += ANIMATION_FRAME)
    {
        HeadlessDriver::Step(ANIMATION_FRAME);
    }
}

// A ready-made state machine, the states the game plays on it and the pose it rests in.
struct StateMachineCase
{
    const char* Set;
    std::shared_ptr<const AnimatorController> (*Build)();
    std::vector<std::string> States;
    const char* RestingState;
    // The resting pose: alpha, offset x, turn.
    float Alpha;
    float OffsetX;
    float RotationY;
};

class StateMachineSets : public EngineTest, public ::testing::WithParamInterface<StateMachineCase>
{
protected:
    void ExpectNamedStatesAndRest()
    {
        const StateMachineCase& c = GetParam();
        Animator* animator = TheScene().CreateObject(c.Set)->AddComponent<Animator>();
        animator->SetController(c.Build());
        for (const std::string& state : c.States)
        {
            EXPECT_TRUE(animator->HasState(state)) << c.Set << " lacks " << state;
        }
        EXPECT_EQ(animator->CurrentStateName(), c.RestingState);
        EXPECT_FLOAT_EQ(animator->Current().Alpha, c.Alpha);
        EXPECT_FLOAT_EQ(animator->Current().PositionOffset.x, c.OffsetX);
        EXPECT_FLOAT_EQ(animator->Current().RotationY, c.RotationY);
        // Every state settles (or loops) without leaving the set.
        for (const std::string& state : c.States)
        {
            animator->Play(state);
            RunSeconds(2.0f);
            EXPECT_TRUE(animator->HasState(animator->CurrentStateName()));
        }
    }
};
