/*
 * Checks scene changes made through SceneManager, from the fixture's "Test" scene to a registered
 * "Menu" scene with three build steps. Components and build steps write to one journal, so the
 * tests can see what ran and in which order. The longest test holds a background load just before
 * its switch, checks that the old scene is still alive and running, then allows the switch and
 * checks the teardown and start-up order.
 */
#include "EngineTestFixture.h"
#include "RecordingComponent.h"

#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"

namespace
{
// Has no end of its own, so its copy of the counter is released only when the routine is destroyed
// from outside.
Routine Forever(std::shared_ptr<int> inTicks)
{
    for (;;)
    {
        co_await NextFrame{};
        ++*inTicks;
    }
}
} // namespace

class SceneLoadingTest : public EngineTest
{
protected:
    std::vector<std::string> journal;

    void SetUp() override
    {
        EngineTest::SetUp();
        SceneDefinition menu;
        for (int i = 0; i < 3; ++i)
        {
            // The steps run after this loop is over, so i is captured by value.
            menu.Steps.push_back(
                [this, i](Scene& inScene)
                {
                    journal.push_back("build " + std::to_string(i));
                    inScene.CreateObject("Part" + std::to_string(i))
                        ->AddComponent<RecordingComponent>(journal, "m" + std::to_string(i));
                });
        }
        SceneManager::RegisterScene("Menu", menu);
    }
};

TEST_F(SceneLoadingTest, BackgroundLoadReportsProgressHoldsActivationThenSwitches)
{
    GameObject* old = TheScene().CreateObject("Splash");
    auto* oldComponent = old->AddComponent<RecordingComponent>(journal, "old");
    auto ticks = std::make_shared<int>(0);
    oldComponent->StartRoutine(Forever(ticks));
    Handle<GameObject> oldHandle(old);
    HeadlessDriver::Step(0.016f);
    // Drops the old component's own start-up entries, so that its teardown comes first in the list
    // expected below.
    journal.clear();

    auto operation = SceneManager::LoadSceneAsync("Menu");
    ASSERT_NE(operation, nullptr);
    operation->AllowSceneActivation = false;

    std::vector<float> progress;
    for (int frame = 0; frame < 6; ++frame)
    {
        HeadlessDriver::Step(0.016f);
        progress.push_back(operation->Progress());
    }
    // Building fills the first 0.9 of the progress, one step a frame: 0.9 * 1 / 3 = 0.3, then 0.6,
    // then 0.9.
    EXPECT_NEAR(progress[0], 0.3f, 1e-5f);
    EXPECT_NEAR(progress[1], 0.6f, 1e-5f);
    for (std::size_t i = 2; i < progress.size(); ++i)
    {
        EXPECT_NEAR(progress[i], 0.9f, 1e-5f) << "held at 0.9 while activation is not allowed";
    }
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(Engine::ActiveScene()->Name(), "Test");
    EXPECT_TRUE(oldHandle);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "m0.Awake"), 0)
        << "no creation step before activation";
    const int ticksBeforeSwitch = *ticks;
    EXPECT_GT(ticksBeforeSwitch, 0) << "the old scene keeps running while the next one builds";

    bool completed = false;
    operation->OnCompleted.AddListener([&] { completed = true; });
    operation->AllowSceneActivation = true;
    HeadlessDriver::Step(0.016f);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(Engine::ActiveScene()->Name(), "Menu");
    EXPECT_FALSE(oldHandle);
    EXPECT_EQ(ticks.use_count(), 1) << "the old scene's routines ended";

    HeadlessDriver::Step(0.016f);
    // The old scene is torn down before a new object wakes. Each new object then gets Awake and
    // OnEnable as a pair, and Start comes only after all three have been enabled.
    const std::vector<std::string> expectedTail{"old.OnDisable", "old.OnDestroy", "m0.Awake", "m0.OnEnable",
                                                "m1.Awake",      "m1.OnEnable",   "m2.Awake", "m2.OnEnable",
                                                "m0.Start",      "m1.Start",      "m2.Start"};
    std::vector<std::string> lifecycle;
    for (const auto& line : journal)
    {
        // "Update" also matches FixedUpdate; both depend on how many frames ran, not on the order
        // under test.
        if (line.find("build") == std::string::npos && line.find("Update") == std::string::npos)
        {
            lifecycle.push_back(line);
        }
    }
    EXPECT_EQ(lifecycle, expectedTail);
    EXPECT_NE(Engine::ActiveScene()->Find("Part2"), nullptr);
}

TEST_F(SceneLoadingTest, ImmediateLoadSwitchesWithinTheFrame)
{
    SceneManager::LoadScene("Menu");
    HeadlessDriver::Step(0.016f);
    EXPECT_EQ(Engine::ActiveScene()->Name(), "Menu");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "m2.Awake"), 1);
}

TEST_F(SceneLoadingTest, UnknownSceneIsAnError)
{
    // An unknown name gives a null operation, and the active scene stays as it was.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    HeadlessDriver::Step(0.016f);
    EXPECT_EQ(Engine::ActiveScene()->Name(), "Test");
}
