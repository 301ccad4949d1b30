/*
 * Times one step of the engine over a flat tree of objects, 2000 as registered, with no renderer
 * involved. The step taken before the timed loop keeps start-up cost out of the figure, so what
 * remains is the updates and the resumed routines.
 */
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace
{
// A little work each frame and one running routine, as a typical game component has.
class Spinner : public Component
{
public:
    float Angle = 0.0f;
    int Ticks = 0;

protected:
    void Start() override { StartRoutine(Tick(this)); }
    void Update() override
    {
        Angle = std::fmod(Angle + 90.0f * Time::DeltaTime(), 360.0f);
        GetGameObject().LocalPosition.x = std::sin(Angle);
    }

private:
    static Routine Tick(Spinner* inSelf)
    {
        // The loop has no exit: each resume adds one tick and suspends again, so the routine never
        // finishes by itself and keeps costing a resume in the timed steps.
        for (;;)
        {
            co_await NextFrame{};
            ++inSelf->Ticks;
        }
    }
};

void BM_EngineFrame(benchmark::State& inState)
{
    Engine::Shutdown();
    Engine::SwitchScene(std::make_unique<Scene>("Bench"));
    Scene& scene = *Engine::ActiveScene();
    GameObject* root = scene.CreateObject("Root");
    for (int i = 0; i < inState.range(0); ++i)
    {
        scene.CreateObject("Object", root)->AddComponent<Spinner>();
    }
    HeadlessDriver::Step(1.0f / 120.0f); // starts every component and its routine
    for (auto _ : inState)
    {
        HeadlessDriver::Step(1.0f / 120.0f);
    }
    Engine::Shutdown();
}
} // namespace

BENCHMARK(BM_EngineFrame)->Arg(2000)->Unit(benchmark::kMillisecond);
