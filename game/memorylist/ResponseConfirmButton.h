#pragma once

#include "Option.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/research/MemoryListRound.h"

#include <vector>

class DisplaySettings;
class MemoryListManager;
class OptionSpawner;

// Confirms an answer: stops the answer stopwatch, adds the answer to the statistics, writes its research
// record, locks the options, and after ScoreDelay rewards the player and raises the manager's answered event.
// It takes one press per list: it is usable from the moment the list's options exist until it is pressed.
class ResponseConfirmButton : public Component
{
public:
    bool CanConfirm() const { return _canConfirm; }
    // What a press does; the old-new test confirms with it after its last answer.
    void Confirm();

    // Set up before the object is created (template code), as the editor would.
    void SetDisplaySettings(const DisplaySettings* inDisplaySettings)
    {
        _displaySettings = inDisplaySettings;
    }
    void SetMemoryListDisplay(MemoryListManager* inManager);
    void SetOptionSpawner(OptionSpawner* inOptionSpawner) { _optionSpawner = inOptionSpawner; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick() { Confirm(); }
    void CreatePacket(float inResponseTime, const std::vector<Option*>& inOptions, const MemoryListRound& inRound);
    void RewardPlayer(float inResponseTime, bool inCheatsEnabled);
    void AllowConfirm();
    void ForbidConfirm();
    void SetConfirmAllowed(bool inAllowed);

    const DisplaySettings* _displaySettings = nullptr;
    Handle<MemoryListManager> _memoryListDisplay;
    Handle<OptionSpawner> _optionSpawner;
    Handle<Button> _button;
    bool _canConfirm = false;
    // The options of the confirmed answer, which the reward reads.
    std::vector<Handle<Option>> _confirmedOptions;
    RoutineHandle _pendingReward;
};
