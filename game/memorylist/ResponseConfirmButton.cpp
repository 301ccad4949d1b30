#include "ResponseConfirmButton.h"

#include "MemoryListManager.h"
#include "OptionSpawner.h"
#include "ResponseChecker.h"
#include "TestWordList.h"
#include "game/taskassets/DisplaySettings.h"
#include "game/taskassets/WordPool.h"

#include "game/common/DebugUtils.h"
#include "game/common/DelayUtils.h"
#include "game/displays/Stopwatch.h"
#include "game/profile/DataManager.h"
#include "game/profile/GameData.h"
#include "game/research/PacketData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void ResponseConfirmButton::SetMemoryListDisplay(MemoryListManager* inManager)
{
    _memoryListDisplay = inManager;
}

void ResponseConfirmButton::Awake()
{
    _button = GetGameObject().GetComponent<Button>();
    if (_button)
    {
        _button->OnClick.AddListener(this, &ResponseConfirmButton::OnClick);
    }
    DebugUtils::CheckAssign(_displaySettings, "_displaySettings");
    DebugUtils::CheckAssign(_memoryListDisplay, "_memoryListDisplay");
    DebugUtils::CheckAssign(_optionSpawner, "_optionSpawner");
    // Before the first list there is no pool to read.
    SetConfirmAllowed(false);
}

void ResponseConfirmButton::Start()
{
    if (_memoryListDisplay)
    {
        _memoryListDisplay->OnFinishedDisplayingWords.AddListener(this, &ResponseConfirmButton::AllowConfirm);
        _memoryListDisplay->OnRoundStarted.AddListener(this, &ResponseConfirmButton::ForbidConfirm);
    }
}

void ResponseConfirmButton::OnDestroy()
{
    if (_memoryListDisplay)
    {
        _memoryListDisplay->OnFinishedDisplayingWords.RemoveListener(this,
                                                                     &ResponseConfirmButton::AllowConfirm);
        _memoryListDisplay->OnRoundStarted.RemoveListener(this, &ResponseConfirmButton::ForbidConfirm);
    }
}

void ResponseConfirmButton::AllowConfirm()
{
    SetConfirmAllowed(true);
}

void ResponseConfirmButton::ForbidConfirm()
{
    SetConfirmAllowed(false);
}

void ResponseConfirmButton::SetConfirmAllowed(bool inAllowed)
{
    _canConfirm = inAllowed;
    if (_button)
    {
        _button->SetInteractable(inAllowed);
    }
}

void ResponseConfirmButton::Confirm()
{
    // One answer gives one record and one set of statistics, however often the button is pressed.
    if (!_canConfirm || !_memoryListDisplay || !_optionSpawner || _displaySettings == nullptr ||
        _memoryListDisplay->CurrentWordPool() == nullptr)
    {
        return;
    }
    SetConfirmAllowed(false);
    const std::vector<Option*> options = _optionSpawner->ResponseOptions();
    // The picks that are recorded are the ones that are rewarded.
    _confirmedOptions.clear();
    for (Option* option : options)
    {
        option->Lock();
        _confirmedOptions.emplace_back(option);
    }
    Stopwatch* stopwatch = _memoryListDisplay->StopWatch();
    if (stopwatch != nullptr)
    {
        stopwatch->StopTimer();
    }
    // From the options' first drawn frame to the press of "Done", not its release.
    const MemoryListRound round = _memoryListDisplay->FinishRound();
    const float responseTime =
        static_cast<float>(_memoryListDisplay->AnswerSecondsTo(round.DecidedAt).value_or(0.0));
    // The statistics of the answer and its record are saved as one change, the record first: after a crash
    // the statistics never count an answer without its record.
    DataManager::SaveTogether(
        [&]
        {
            if (!_displaySettings->Cheats)
            {
                GameData::AddMemoryListResponseTime(responseTime);
                ResponseChecker::VerifyInput(options);
            }
            CreatePacket(responseTime, options, round);
        });
    RewardPlayer(responseTime, _displaySettings->Cheats);
}

void ResponseConfirmButton::CreatePacket(float inResponseTime, const std::vector<Option*>& inOptions,
                                         const MemoryListRound& inRound)
{
    const WordPool& pool = *_memoryListDisplay->CurrentWordPool();
    // Every word offered: the list's and the study's distractors, in test order.
    PacketData::CreatePacket(
        TestWordList::Words(_memoryListDisplay->TestWords()), pool.CorrectWords(),
        OptionSpawner::GetSelectedResponseOptions(inOptions), ResponseChecker::GetFalseWords(inOptions),
        ResponseChecker::GetInputAccuracy(inOptions), inResponseTime, *_displaySettings, inRound);
}

void ResponseConfirmButton::RewardPlayer(float /*inResponseTime*/, bool inCheatsEnabled)
{
    StopRoutine(_pendingReward);
    auto reward = [this, inCheatsEnabled]
    {
        std::vector<Option*> options;
        for (const Handle<Option>& option : _confirmedOptions)
        {
            // Options cleared in the meantime: the player left the task, and there is nothing to show.
            if (!option)
            {
                Log::Info("The answered options are gone; no reward and no score");
                return;
            }
            options.push_back(option.Get());
        }
        if (inCheatsEnabled)
        {
            ResponseChecker::RememberFalseWords(options);
        }
        else
        {
            ResponseChecker::Reward(options);
        }
        if (_memoryListDisplay)
        {
            _memoryListDisplay->OnAnsweredWrapper();
        }
    };
    _pendingReward = StartRoutine(DelayUtils::DelayedAction(reward, _displaySettings->ScoreDelay, true));
}
