#pragma once

#include "Object.h"
#include "Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

class GameObject;
class Scene;

// Identifies a running routine of a component, for StopRoutine.
struct RoutineHandle
{
    std::uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
};

// Behaviour placed on a scene object. The scene calls Awake on creation, OnEnable when enabled, Start when it
// is first active, Update each frame, FixedUpdate each physics step, OnDisable and OnDestroy. Routines it
// starts end when it stops them, is disabled or is destroyed.
class Component : public Object
{
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Scene& GetScene() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool inEnabled);
    bool IsActiveAndEnabled() const;

    // Runs the routine's first step at once; later steps run from the frame loop.
    RoutineHandle StartRoutine(Routine inRoutine);
    void StopRoutine(RoutineHandle inHandle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle inHandle) const;
    std::size_t RunningRoutineCount() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    struct RunningRoutine
    {
        std::uint64_t Id;
        Routine Body;
        bool StopRequested = false;
    };

    void ResumeRoutines(bool inEndOfFrame);
    // Frees finished and stopped routines, unless one of them is running now.
    void SweepRoutines();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroyed = false;
    int _resumeDepth = 0;
    std::vector<std::unique_ptr<RunningRoutine>> _routines;
};
