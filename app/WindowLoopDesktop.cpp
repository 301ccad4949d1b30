/*
 * Steps paced frames on the calling thread until a quit is requested, taking up a changed target
 * frame rate before the next frame is waited for.
 */
#include "WindowLoop.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/FramePacer.h"

void WindowLoop::Run(std::shared_ptr<void>)
{
    FramePacer pacer(Time::TargetFrameRate());
    while (!Application::QuitRequested())
    {
        if (pacer.TargetFrameRate() != Time::TargetFrameRate())
        {
            pacer.SetTargetFrameRate(Time::TargetFrameRate());
        }
        Engine::StepFrame(static_cast<float>(pacer.WaitForNextFrame()));
    }
}
