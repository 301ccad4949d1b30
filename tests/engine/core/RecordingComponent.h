/*
 * Lets a test observe the order of lifecycle calls: components that share one journal append to it
 * in turn, each under its own name. A test can also set a callback to act from inside Awake,
 * Update or OnDestroy.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <string>
#include <vector>

// Appends "<name>.<call>" to a shared journal for every lifecycle call.
class RecordingComponent : public Component
{
public:
    RecordingComponent(std::vector<std::string>& inJournal, std::string inName)
        : _journal(inJournal), _name(std::move(inName))
    {
    }

    std::function<void()> OnAwakeDo;
    std::function<void()> OnUpdateDo;
    std::function<void()> OnDestroyDo;

protected:
    void Awake() override
    {
        // Recorded before the callback runs, so entries the callback causes come after this one.
        Record("Awake");
        if (OnAwakeDo)
        {
            OnAwakeDo();
        }
    }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override
    {
        Record("Update");
        if (OnUpdateDo)
        {
            OnUpdateDo();
        }
    }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override
    {
        Record("OnDestroy");
        if (OnDestroyDo)
        {
            OnDestroyDo();
        }
    }

private:
    void Record(const char* inCall) { _journal.push_back(_name + "." + inCall); }
    // Held by reference, so the journal must outlive the component.
    std::vector<std::string>& _journal;
    std::string _name;
};
