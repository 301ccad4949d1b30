#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <cstdio>
#include <memory>

namespace
{
// Counts down on game time and reports each step, to show the frame loop, routines and destruction working.
class Countdown : public Component
{
protected:
    void Start() override { StartRoutine(Run(this)); }

private:
    static Routine Run(Countdown* inSelf)
    {
        for (int left = 3; left > 0; --left)
        {
            std::printf("t=%.2fs frame %llu: %s counts %d\n", Time::TimeSinceStart(),
                        static_cast<unsigned long long>(Time::FrameCount()), inSelf->GetGameObject().Name().c_str(),
                        left);
            co_await WaitForSeconds{0.5f};
        }
        inSelf->GetScene().Destroy(&inSelf->GetGameObject());
    }
};
} // namespace

int main()
{
    Random::SeedFromEntropy();
    Engine::SwitchScene(std::make_unique<Scene>("Demo"));
    Scene& scene = *Engine::ActiveScene();
    scene.CreateObject("First")->AddComponent<Countdown>();
    scene.CreateObject("Second")->AddComponent<Countdown>();
    HeadlessDriver::RunFor(2.0f, 60);
    std::printf("after %llu frames %zu objects remain\n", static_cast<unsigned long long>(Time::FrameCount()),
                scene.ObjectCount());
    Engine::Shutdown();
    return 0;
}
