#include "ScreensFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/screens/LoadingManager.h"
#include "scenes/templates/LoadingScreenTemplate.h"

#include <string>

namespace
{
// A scene that builds in one step, and one that takes many frames.
const std::string QUICK_SCENE = "LoadingTest_Quick";
const std::string SLOW_SCENE = "LoadingTest_Slow";
constexpr int SLOW_STEPS = 30;
const std::string FILL = "Loading/Loading Canvas/Bar/Fill";

class LoadingTest : public ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        SceneDefinition quick;
        quick.Steps.push_back([](Scene& ioScene) { ioScene.CreateObject("Loaded"); });
        SceneManager::RegisterScene(QUICK_SCENE, quick);
        SceneDefinition slow;
        for (int step = 0; step < SLOW_STEPS; ++step)
        {
            slow.Steps.push_back([](Scene& ioScene) { ioScene.CreateObject("Part"); });
        }
        SceneManager::RegisterScene(SLOW_SCENE, slow);
        LoadingScreenTemplate::Build(TheScene(), false);
        Frame();
    }

    bool InLoadedScene() const { return Engine::ActiveScene()->Name() == QUICK_SCENE; }
    float Fill() { return Object(FILL)->GetComponent<Image>()->FillAmount(); }

    // Frames until the scene switches or inLimit seconds of real time pass; the real time it took.
    double RunUntilSwitched(const std::string& inScene, float inLimit, float inFrame = FRAME)
    {
        const double start = Time::UnscaledTimeSinceStart();
        while (Engine::ActiveScene()->Name() != inScene && Time::UnscaledTimeSinceStart() - start < inLimit)
        {
            HeadlessDriver::Step(inFrame);
        }
        return Time::UnscaledTimeSinceStart() - start;
    }
};

TEST_F(LoadingTest, ProgressIsShownAsAShareOfTheReadyPoint)
{
    const struct
    {
        float Engine;
        float Shown;
    } cases[] = {{0.0f, 0.0f}, {0.45f, 0.5f}, {0.9f, 1.0f}, {1.0f, 1.0f}, {-0.1f, 0.0f}};
    for (const auto& entry : cases)
    {
        EXPECT_FLOAT_EQ(LoadingManager::ClampSceneLoadingProgress(entry.Engine), entry.Shown) << entry.Engine;
    }
    // The ready point itself shows as full, not a hair below it.
    EXPECT_EQ(LoadingManager::ClampSceneLoadingProgress(LoadingManager::SCENE_ACTIVATION_PERCENTAGE), 1.0f);
}

TEST_F(LoadingTest, AnInstantSceneIsActivatedNoEarlierThanOnePointOneSeconds)
{
    LoadingManager::LoadScene(QUICK_SCENE);
    EXPECT_TRUE(LoadingManager::IsLoading());
    EXPECT_TRUE(Object("Loading/Loading Canvas")->ActiveSelf());
    const double took = RunUntilSwitched(QUICK_SCENE, 5.0f);
    ASSERT_TRUE(InLoadedScene());
    EXPECT_GE(took, LoadingManager::LOADING_SCREEN_DELAY + LoadingManager::SCENE_MINIMUM_LOADING_DURATION);
    EXPECT_LT(took, 1.3);
}

TEST_F(LoadingTest, TheBarFillsWhileLoadingAndEasesToFullOnceReady)
{
    LoadingManager::LoadScene(SLOW_SCENE);
    RunFor(0.1f + 10.0f * FRAME);
    const float early = Fill();
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.5f);
    RunFor(SLOW_STEPS * FRAME);
    EXPECT_GT(Fill(), early);
}

TEST_F(LoadingTest, TheFinalFillEndsAtExactlyFullWhenItHasTheTime)
{
    // At five frames a second the final fill covers the rest of the bar in one frame, well inside the wait.
    LogCapture log;
    LoadingManager::LoadScene(QUICK_SCENE);
    for (int frame = 0; frame < 4; ++frame)
    {
        HeadlessDriver::Step(0.2f);
    }
    EXPECT_EQ(Fill(), 1.0f);
    EXPECT_TRUE(log.Contains(eLogLevel::Info, "Lerped loading progress to 100%"));
}

TEST_F(LoadingTest, ASecondLoadDuringALoadIsIgnored)
{
    LoadingManager::LoadScene(QUICK_SCENE);
    RunFor(0.5f);
    LoadingManager::LoadScene(SLOW_SCENE);
    RunUntilSwitched(QUICK_SCENE, 3.0f);
    ASSERT_TRUE(InLoadedScene());
    RunFor(2.0f);
    EXPECT_EQ(Engine::ActiveScene()->Name(), QUICK_SCENE);
}

TEST_F(LoadingTest, LoadingEndsWithTheSceneThatHeldTheManager)
{
    // The switch ends the old scene, and the sequence with it, before the sequence's last step; a flag left
    // set would refuse every later load of the process.
    LoadingManager::LoadScene(QUICK_SCENE);
    RunUntilSwitched(QUICK_SCENE, 3.0f);
    ASSERT_TRUE(InLoadedScene());
    EXPECT_FALSE(LoadingManager::IsLoading());
    EXPECT_EQ(LoadingManager::Instance(), nullptr);

    // A later load in the new scene (no manager there) still goes ahead.
    SceneManager::LoadSceneAsync(SLOW_SCENE);
    RunUntilSwitched(SLOW_SCENE, 3.0f);
    EXPECT_EQ(Engine::ActiveScene()->Name(), SLOW_SCENE);
}

TEST_F(LoadingTest, WithoutAManagerTheSceneLoadsAtOnceWithoutTheFlag)
{
    TheScene().Destroy(Object("Loading"));
    Frame();
    ASSERT_EQ(LoadingManager::Instance(), nullptr);
    LoadingManager::LoadScene(QUICK_SCENE);
    EXPECT_FALSE(LoadingManager::IsLoading());
    const double took = RunUntilSwitched(QUICK_SCENE, 1.0f);
    EXPECT_TRUE(InLoadedScene());
    EXPECT_LT(took, 0.1);
}

TEST_F(LoadingTest, AnUnknownSceneHidesTheScreenAndEndsTheLoad)
{
    LoadingManager::LoadScene("LoadingTest_Missing");
    RunFor(2.0f);
    EXPECT_FALSE(LoadingManager::IsLoading());
    EXPECT_FALSE(Object("Loading/Loading Canvas")->ActiveSelf());
}

TEST_F(LoadingTest, AContinuingScreenHidesItselfAfterTheSceneOpens)
{
    Scene& scene = TheScene();
    scene.Destroy(Object("Loading"));
    Frame();
    LoadingScreenTemplate::Build(scene, true);
    Frame();
    EXPECT_TRUE(Object("Loading/Loading Canvas")->ActiveSelf());
    EXPECT_EQ(Fill(), 1.0f);
    RunFor(LoadingManager::SCENE_ACTIVATION_DELAY + LoadingManager::ANIMATION_FADEOUT_DURATION + 0.1f);
    EXPECT_FALSE(Object("Loading/Loading Canvas")->ActiveSelf());
}
} // namespace
