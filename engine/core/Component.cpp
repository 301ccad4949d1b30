/*
 * Switches a component on and off and runs its routines, which live in a list on the component
 * itself. Stopping a routine only marks its entry; SweepRoutines later erases marked and finished
 * entries, and it holds back while a routine of this component is being resumed. Starting,
 * stopping and resuming all end in that sweep, so a routine's body may stop itself or start others
 * without its entry being freed under it.
 */
#include "Component.h"

#include "GameObject.h"
#include "Scene.h"

namespace
{
// Incremented before use, so the first id is 1 and 0 stays free for the empty handle.
std::uint64_t g_nextRoutineId = 0;
}

Component::~Component() = default;

Scene& Component::GetScene() const
{
    return _gameObject->GetScene();
}

void Component::SetEnabled(bool inEnabled)
{
    if (_enabled == inEnabled)
    {
        return;
    }
    _enabled = inEnabled;
    // The new flag is kept even when no callback follows, as before Awake or on an inactive
    // object.
    if (!_awoken || !_gameObject->ActiveInHierarchy() || _destroyed)
    {
        return;
    }
    if (inEnabled)
    {
        Scene::Call(this, &Component::OnEnable, "OnEnable");
        GetScene().QueueStart(this);
    }
    else
    {
        // Marked as stopped before OnDisable runs, so RunningRoutineCount already gives 0 there.
        StopAllRoutines();
        Scene::Call(this, &Component::OnDisable, "OnDisable");
    }
}

bool Component::IsActiveAndEnabled() const
{
    return _enabled && _awoken && !_destroyed && _gameObject->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine inRoutine)
{
    if (!inRoutine.Valid() || _destroyed)
    {
        return {};
    }
    auto running = std::make_unique<RunningRoutine>(RunningRoutine{++g_nextRoutineId, std::move(inRoutine)});
    const RoutineHandle handle{running->Id};
    // Stays valid if the body starts more routines: a growing vector moves the unique_ptrs, not
    // the entries they own.
    RunningRoutine* routine = running.get();
    _routines.push_back(std::move(running));
    // A counter, not a flag: a start nested in a running routine drops it from 2 back to 1, which
    // still blocks the sweep.
    ++_resumeDepth;
    routine->Body.Resume();
    --_resumeDepth;
    SweepRoutines();
    return handle;
}

void Component::StopRoutine(RoutineHandle inHandle)
{
    for (auto& routine : _routines)
    {
        if (routine->Id == inHandle.Id)
        {
            routine->StopRequested = true;
        }
    }
    SweepRoutines();
}

void Component::StopAllRoutines()
{
    for (auto& routine : _routines)
    {
        routine->StopRequested = true;
    }
    SweepRoutines();
}

bool Component::IsRoutineRunning(RoutineHandle inHandle) const
{
    for (const auto& routine : _routines)
    {
        if (routine->Id == inHandle.Id)
        {
            // A stopped or finished entry can stay listed until the next sweep, so being found is
            // not enough.
            return !routine->StopRequested && !routine->Body.Done();
        }
    }
    return false;
}

std::size_t Component::RunningRoutineCount() const
{
    std::size_t count = 0;
    for (const auto& routine : _routines)
    {
        count += (!routine->StopRequested && !routine->Body.Done()) ? 1 : 0;
    }
    return count;
}

void Component::ResumeRoutines(bool inEndOfFrame)
{
    // Routines started while this runs have had their first step and wait for a later pass.
    const std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count && i < _routines.size(); ++i)
    {
        RunningRoutine* routine = _routines[i].get();
        if (routine->StopRequested || !routine->Body.ReadyToResume(inEndOfFrame))
        {
            continue;
        }
        ++_resumeDepth;
        routine->Body.Resume();
        --_resumeDepth;
    }
    SweepRoutines();
}

void Component::SweepRoutines()
{
    if (_resumeDepth > 0)
    {
        return;
    }
    std::erase_if(_routines, [](const std::unique_ptr<RunningRoutine>& inRoutine)
                  { return inRoutine->StopRequested || inRoutine->Body.Done(); });
}
