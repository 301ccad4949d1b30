/*
 * Checks the process-wide settings of Application: versions, the quit request, the resolution and
 * the frame rate. The state is static, so the fixture resets it before and after a test. The
 * headless screen size stands for the real display, and the render scale is measured against it.
 */
#include "engine/platform/Application.h"
#include "engine/core/Time.h"

#include <SDL.h>
#include <gtest/gtest.h>

class ApplicationTest : public ::testing::Test
{
protected:
    void SetUp() override { Application::Reset(); }
    void TearDown() override { Application::Reset(); }
};

TEST_F(ApplicationTest, VersionsComeFromTheBuildAndFromSDL)
{
    EXPECT_EQ(Application::Version(), EXPECTED_VERSION);
    SDL_version linked;
    SDL_GetVersion(&linked);
    // SDL_GetVersion reports the library in use at run time, which can differ from the headers
    // compiled against.
    EXPECT_EQ(Application::EngineVersion(), std::to_string(linked.major) + "." +
                                                std::to_string(linked.minor) + "." +
                                                std::to_string(linked.patch));
    EXPECT_FALSE(Application::Platform().empty());
}

TEST_F(ApplicationTest, QuitIsRequestedUntilReset)
{
    EXPECT_FALSE(Application::QuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(ApplicationTest, ResolutionScalesTheRenderingButNotTheScreen)
{
    struct Case
    {
        glm::ivec2 Screen;
        glm::ivec2 Asked;
        float Scale;
    };
    // In the second case the two axes differ slightly, 810 / 1081 = 0.7493 and 1440 / 1920 = 0.75,
    // and the expected scale is the one of the width.
    const Case cases[] = {{{1080, 2160}, {540, 1080}, 0.5f},
                          {{1081, 1920}, {810, 1440}, 810.0f / 1081.0f},
                          {{1080, 1920}, {1620, 2880}, 1.5f}};
    for (const Case& testCase : cases)
    {
        // Without this the scale asked for by the case before would still apply and the check for
        // 1.0 would fail.
        Application::Reset();
        Application::SetHeadlessScreen(testCase.Screen.x, testCase.Screen.y);
        EXPECT_FLOAT_EQ(Application::RenderScale(), 1.0f);
        EXPECT_EQ(Application::Resolution(), testCase.Screen);
        Application::SetResolution(testCase.Asked.x, testCase.Asked.y, true);
        EXPECT_EQ(Application::Resolution(), testCase.Asked);
        EXPECT_FLOAT_EQ(Application::RenderScale(), testCase.Scale);
        // A scaler that runs again asks from the same screen size.
        EXPECT_EQ(Application::ScreenWidth(), testCase.Screen.x);
        EXPECT_EQ(Application::ScreenHeight(), testCase.Screen.y);
    }
}

TEST_F(ApplicationTest, TargetFrameRateIsTheEngines)
{
    // The rate is kept by Time, so the test puts the old value back itself.
    const int previous = Time::TargetFrameRate();
    Application::SetTargetFrameRate(120);
    EXPECT_EQ(Time::TargetFrameRate(), 120);
    EXPECT_EQ(Application::TargetFrameRate(), 120);
    Time::SetTargetFrameRate(previous);
}
