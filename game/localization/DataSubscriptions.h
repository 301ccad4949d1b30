#pragma once

#include "engine/core/Event.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"

#include <vector>

// The events a data display listens to. Removing takes its callback off each of them and off every event of
// both stores, so a destroyed display is never called again, also by the events of data assets (settings)
// that outlive it.
class DataSubscriptions
{
public:
    template <class T> void Add(Action& inEvent, T* inTarget, void (T::*inCallback)())
    {
        inEvent.AddListener(inTarget, inCallback);
        _events.push_back(&inEvent);
    }

    template <class T> void RemoveAll(T* inTarget, void (T::*inCallback)())
    {
        for (Action* event : _events)
        {
            event->RemoveListener(inTarget, inCallback);
        }
        _events.clear();
        GameData::UnsubAll(inTarget, inCallback);
        PlayerData::UnsubAll(inTarget, inCallback);
    }

private:
    std::vector<Action*> _events;
};
