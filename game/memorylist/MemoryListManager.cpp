#include "MemoryListManager.h"

#include "OptionSpawner.h"
#include "game/taskassets/DisplaySettings.h"
#include "game/taskassets/WordPool.h"

#include "game/common/ArrayUtils.h"
#include "game/common/DebugUtils.h"
#include "game/displays/ProgressBar.h"
#include "game/displays/Stopwatch.h"
#include "game/displays/Timer.h"
#include "game/localization/LanguageNames.h"
#include "game/localization/LanguagePack.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/screens/NotificationManager.h"
#include "game/screens/NotificationMessage.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"

void MemoryListManager::SetOptionSpawner(OptionSpawner* inOptionSpawner)
{
    _optionSpawner = inOptionSpawner;
}

void MemoryListManager::SetTimer(Timer* inTimer)
{
    _timer = inTimer;
}

void MemoryListManager::SetStopwatch(Stopwatch* inStopwatch)
{
    _stopwatch = inStopwatch;
}

void MemoryListManager::SetProgressBar(ProgressBar* inProgressBar)
{
    _progressBar = inProgressBar;
}

void MemoryListManager::Awake()
{
    DebugUtils::CheckAssign(_displaySettings, "_displaySettings");
    DebugUtils::CheckAssign(_optionSpawner, "_optionSpawner");
    DebugUtils::CheckAssign(_timer, "_timer");
    DebugUtils::CheckAssign(_stopwatch, "_stopwatch");
    DebugUtils::CheckAssign(_languagePack, "_languagePack");
}

void MemoryListManager::Start()
{
    ResetRound();
}

void MemoryListManager::StartMemoryList()
{
    OnMemoryListStarted.Invoke();
    NotificationManager* notifications = NotificationManager::Instance();
    if (_tutorialMessage == nullptr || notifications == nullptr)
    {
        // Without a tutorial to dismiss the list would never begin.
        Log::Warning("No tutorial message to show; the memory list starts at once");
        DisplayNextMemoryList();
        return;
    }
    // Replaced, not added to: one dismissal starts one list however often a list was asked for. The message
    // outlives the scene, so it holds the manager weakly.
    _tutorialMessage->OnDismissed = [manager = Handle<MemoryListManager>(this)]
    {
        if (manager)
        {
            manager->DisplayNextMemoryList();
        }
    };
    notifications->EnqueueMessage(_tutorialMessage, true, false);
}

void MemoryListManager::Update()
{
    if (_roundRunning)
    {
        _frameLengths.Add(Time::UnscaledDeltaTime());
    }
}

void MemoryListManager::RecordPick(const std::string& inWord, bool inPicked)
{
    const double moment = _optionsClock.DecidingMoment(Input::LastPressTime());
    _picks.push_back({inWord, inPicked, static_cast<float>(_optionsClock.SecondsTo(moment).value_or(0.0))});
}

MemoryListRound MemoryListManager::FinishRound() const
{
    MemoryListRound round;
    round.Seed = _roundSeed;
    round.PoolId = _currentWordPool != nullptr ? _currentWordPool->Id() : std::string();
    round.GameLanguage = EnumName(PlayerData::CurrentData.GameLanguage);
    round.Picks = _picks;
    round.CriticalWord = _currentWordPool != nullptr ? _currentWordPool->CriticalWord() : std::string();
    round.FrameSeconds = _frameLengths.Median();
    round.DecidedAt = _optionsClock.DecidingMoment(Input::LastPressTime());
    return round;
}

void MemoryListManager::ResetRound()
{
    _roundRunning = false;
    StopRoutine(_wordSequence);
    _wordSequence = {};
    if (_progressBar)
    {
        _progressBar->ResetProgress();
    }
    if (_stopwatch)
    {
        _stopwatch->StopTimer();
    }
}

void MemoryListManager::OnAnsweredWrapper()
{
    _roundRunning = false;
    OnAnswered.Invoke();
}

void MemoryListManager::DisplayNextMemoryList()
{
    const std::vector<WordPool*>* pools =
        _languagePack != nullptr ? _languagePack->GetCurrentLanguageWordPools() : nullptr;
    if (pools == nullptr || pools->empty())
    {
        ReportNoWordPools();
        return;
    }
    // Every draw of the list, the first pool's too, comes from the round's own seed, so its record replays it.
    _roundSeed = Random::BeginRound();
    const bool randomize = _displaySettings != nullptr && _displaySettings->RandomizeFirstWordPool;
    _currentWordPool = ArrayUtils::GetNextElementLoop(*pools, _currentWordPool, randomize);
    Display(_currentWordPool);
}

void MemoryListManager::ReportNoWordPools()
{
    Log::Error("No word pools for the game language " +
               LanguageNames::NameOf(PlayerData::CurrentData.GameLanguage) + "; no memory list can start");
    if (_noWordPoolsMessage != nullptr)
    {
        if (NotificationManager* notifications = NotificationManager::Instance())
        {
            notifications->EnqueueMessage(_noWordPoolsMessage, false, true);
        }
    }
}

void MemoryListManager::Display(WordPool* inWordPool)
{
    if (inWordPool == nullptr || _displaySettings == nullptr)
    {
        return;
    }
    inWordPool->Initialize(_displaySettings->PercentageOfCorrectWords, _displaySettings->ShuffleWords,
                           _displaySettings->WordCount);
    // A list without words would record an answer to nothing.
    if (inWordPool->AllWords().empty())
    {
        Log::Error("Word pool '" + inWordPool->Id() + "' has no words; no memory list can start");
        return;
    }
    GameData::ResetMoneyToAdd();
    _picks.clear();
    _frameLengths.Clear();
    _optionsClock.Stop();
    _roundRunning = true;
    StopRoutine(_wordSequence);
    _wordSequence = StartRoutine(DisplayCorrectWordsOneByOne(inWordPool));
    OnRoundStarted.Invoke();
}

Routine MemoryListManager::DisplayCorrectWordsOneByOne(WordPool* inWordPool)
{
    // The pool asset outlives the scene, so the pointer stays good while this routine runs.
    const std::vector<std::string> words = inWordPool->CorrectWords();
    float progress = 0.0f;
    const float share = 1.0f / static_cast<float>(words.size());
    co_await WaitForSeconds{_displaySettings->FirstWordDelay};
    for (const std::string& word : words)
    {
        if (_timer)
        {
            _timer->StartCountdown(_displaySettings->WordDisplayRate);
        }
        progress += share;
        if (_progressBar)
        {
            _progressBar->SetProgress(progress);
        }
        OnWordDisplayed.Invoke(word);
        co_await WaitForSeconds{_displaySettings->WordDisplayRate};
    }
    HandleEndOfMemoryList(inWordPool);
}

void MemoryListManager::HandleEndOfMemoryList(WordPool* inWordPool)
{
    if (_stopwatch)
    {
        _stopwatch->StartTimer();
    }
    if (_progressBar)
    {
        _progressBar->ResetProgress();
    }
    if (_optionSpawner)
    {
        _optionSpawner->SpawnOptions(inWordPool->AllWords());
    }
    // The answer begins when the options are first on screen.
    _optionsClock.StartAtNextDrawnFrame();
    OnFinishedDisplayingWords.Invoke();
}
