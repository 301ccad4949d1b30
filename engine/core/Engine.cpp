/*
 * Holds the one active scene and drives it through each frame. StepFrame asks for ActiveScene
 * again before each phase instead of keeping a pointer, so a scene replaced in the loading phase
 * gets its end-of-frame routines run, and a phase without a scene is skipped.
 */
#include "Engine.h"

#include "Scene.h"
#include "SceneManager.h"
#include "Time.h"

namespace
{
std::unique_ptr<Scene> g_activeScene;
double g_fixedAccumulator = 0.0;
// A frame never runs more physics steps than its capped frame time holds.
constexpr int MAX_FIXED_STEPS_PER_FRAME = 17;
} // namespace

Scene* Engine::ActiveScene()
{
    return g_activeScene.get();
}

void Engine::SwitchScene(std::unique_ptr<Scene> inScene)
{
    // Moved out first, so ActiveScene gives nullptr while the old scene unloads and is destroyed.
    std::unique_ptr<Scene> old = std::move(g_activeScene);
    if (old)
    {
        old->Unload();
    }
    old.reset();
    g_activeScene = std::move(inScene);
}

Action& Engine::OnInput()
{
    static Action event;
    return event;
}

Action& Engine::OnDraw()
{
    static Action event;
    return event;
}

void Engine::StepFrame(float inRealDeltaSeconds)
{
    Time::BeginFrame(inRealDeltaSeconds);
    OnInput().Invoke();

    if (Scene* scene = ActiveScene())
    {
        scene->RunStarts();
    }

    // The remainder carries over to the next frame: if the step were 0.02, a total of 0.05 would
    // run two steps and leave 0.01.
    g_fixedAccumulator += Time::DeltaTime();
    for (int steps = 0; g_fixedAccumulator >= Time::FIXED_DELTA_TIME && steps < MAX_FIXED_STEPS_PER_FRAME;
         ++steps)
    {
        g_fixedAccumulator -= Time::FIXED_DELTA_TIME;
        if (Scene* scene = ActiveScene())
        {
            Time::SetInFixedStep(true);
            scene->RunFixedUpdate();
            Time::SetInFixedStep(false);
        }
    }

    if (Scene* scene = ActiveScene())
    {
        scene->RunUpdate();
        scene->RunRoutines(false);
        scene->RunDestructions();
    }
    SceneManager::Advance();
    OnDraw().Invoke();
    if (Scene* scene = ActiveScene())
    {
        scene->RunRoutines(true);
    }
}

void Engine::Shutdown()
{
    SceneManager::CancelLoads();
    SwitchScene(nullptr);
    g_fixedAccumulator = 0.0;
    Time::Reset();
}
