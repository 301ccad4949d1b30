/*
 * Drives a memory list round from request to answer. StartMemoryList shows the tutorial, whose
 * dismissal leads to DisplayNextMemoryList; that seeds the round and picks a pool, Display
 * prepares the pool and the test words and clears the last round's records, and a routine shows
 * the words before HandleEndOfMemoryList spawns the options and starts the answer clock. Picks and
 * test answers then gather in members that FinishRound copies into one record, so it must be
 * called before the next Display clears them. _roundRunning marks the span in which frame lengths
 * are collected, from Display to the answer or a reset.
 */
#include "MemoryListManager.h"

#include "OptionSpawner.h"
#include "TestWordList.h"
#include "game/taskassets/DisplaySettings.h"
#include "game/taskassets/Study.h"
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

#include <algorithm>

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
    if (_session.IsComplete())
    {
        // The next request from Home begins a new session.
        _session.End();
        OnSessionCompleted.Invoke();
        return;
    }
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
        // Unscaled time, so a changed time scale does not distort the measured frame lengths.
        _frameLengths.Add(Time::UnscaledDeltaTime());
    }
}

void MemoryListManager::RecordPick(const std::string& inWord, bool inPicked)
{
    const double moment = _optionsClock.DecidingMoment(Input::LastPressTime());
    // Uses the same deciding moment as FinishRound, so a pick and the final answer are timed by
    // one rule. While the options are not yet drawn SecondsTo has no value, and the pick is stored
    // with time 0.
    _picks.push_back({inWord, inPicked, static_cast<float>(_optionsClock.SecondsTo(moment).value_or(0.0))});
}

MemoryListRound MemoryListManager::FinishRound() const
{
    MemoryListRound round;
    round.Seed = _roundSeed;
    // Without a current pool the id and the critical word are recorded as empty strings.
    round.PoolId = _currentWordPool != nullptr ? _currentWordPool->Id() : std::string();
    round.GameLanguage = EnumName(PlayerData::CurrentData.GameLanguage);
    round.Picks = _picks;
    round.CriticalWord = _currentWordPool != nullptr ? _currentWordPool->CriticalWord() : std::string();
    round.FrameSeconds = _frameLengths.Median();
    round.DecidedAt = _optionsClock.DecidingMoment(Input::LastPressTime());
    const Study* study = Study::Current();
    // A round without a study is recorded as a Select test.
    round.TestMode = Study::TestModeName(study != nullptr ? study->TestMode : Study::eTestMode::Select);
    round.ListIndex = ListIndex();
    round.ListCount = ListCount();
    round.Items = Items();
    return round;
}

void MemoryListManager::RecordTestAnswer(std::size_t inIndex, const MemoryListItem& inItem)
{
    // Display gives _testAnswers one slot per test word; an index beyond them is ignored.
    if (inIndex < _testAnswers.size())
    {
        _testAnswers[inIndex] = inItem;
    }
}

std::vector<MemoryListItem> MemoryListManager::Items() const
{
    // Options are paired with test words by index, so they must keep the order of _testWords, from
    // which they were spawned.
    const std::vector<Option*> options =
        _optionSpawner ? _optionSpawner->ResponseOptions() : std::vector<Option*>();
    std::vector<MemoryListItem> items;
    for (std::size_t i = 0; i < _testWords.size(); ++i)
    {
        // A recorded old-new answer takes precedence; the option's state and the picks are read
        // only for a word without one.
        if (i < _testAnswers.size() && _testAnswers[i])
        {
            items.push_back(*_testAnswers[i]);
            continue;
        }
        MemoryListItem item;
        item.Word = _testWords[i].Word;
        item.Kind = TestWord::KindName(_testWords[i].Kind);
        // A word with no option at its index counts as not seen.
        item.Seen = i < options.size() && options[i]->IsSelected();
        // The last tap on the word decided its answer.
        for (auto pick = _picks.rbegin(); pick != _picks.rend(); ++pick)
        {
            if (pick->Word == item.Word)
            {
                item.Time = pick->Time;
                break;
            }
        }
        items.push_back(item);
    }
    return items;
}

void MemoryListManager::ResetRound()
{
    // A session left midway starts again from its first list.
    _session.End();
    _roundRunning = false;
    // Must stop here, or the sequence would go on showing words and spawn the options after the
    // reset.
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
    // Closes the frame collection before the listeners run; the picks, the answers and the clock
    // are left as they are for the record.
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
    const Study* study = Study::Current();
    if (study != nullptr && study->HasSession())
    {
        if (!_session.IsRunning())
        {
            // Begun after the round is seeded, so a random list order is drawn from the first
            // list's seed; later lists only take the next pool.
            _session.Begin(*study, *pools, PlayerData::CurrentData.ParticipantID);
        }
        // NextList returns null when the session has no list to give, and Display then returns
        // without starting a round.
        _currentWordPool = _session.NextList();
    }
    else
    {
        const bool randomize = _displaySettings != nullptr && _displaySettings->RandomizeFirstWordPool;
        _currentWordPool = ArrayUtils::GetNextElementLoop(*pools, _currentWordPool, randomize);
    }
    Display(_currentWordPool);
}

// In a session every pool it holds counts as studied, also those of lists still to come. With
// pools A, B and C and a session of A and B, only C is returned, so distractors are not taken from
// a later list.
std::vector<const WordPool*> MemoryListManager::UnstudiedPools(const std::vector<WordPool*>& inPools,
                                                               const WordPool* inList) const
{
    std::vector<const WordPool*> unstudied;
    for (const WordPool* pool : inPools)
    {
        const std::vector<WordPool*>& studied = _session.Pools();
        const bool isStudied = _session.IsRunning()
                                   ? std::find(studied.begin(), studied.end(), pool) != studied.end()
                                   : pool == inList;
        if (!isStudied)
        {
            unstudied.push_back(pool);
        }
    }
    return unstudied;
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
    // Comes before everything that reads the pool: the check for words, the test words and the
    // routine all depend on this preparation.
    inWordPool->Initialize(_displaySettings->PercentageOfCorrectWords, _displaySettings->ShuffleWords,
                           _displaySettings->WordCount);
    // A list without words would record an answer to nothing.
    if (inWordPool->AllWords().empty())
    {
        Log::Error("Word pool '" + inWordPool->Id() + "' has no words; no memory list can start");
        return;
    }
    const Study* study = Study::Current();
    const int distractors = study != nullptr ? study->Distractors : 0;
    // With no study or no distractors asked for, pools stays null and Build gets no other pools to
    // draw from.
    const std::vector<WordPool*>* pools =
        _languagePack != nullptr && distractors > 0 ? _languagePack->GetCurrentLanguageWordPools() : nullptr;
    _testWords = TestWordList::Build(
        *inWordPool, pools != nullptr ? UnstudiedPools(*pools, inWordPool) : std::vector<const WordPool*>(),
        distractors, _displaySettings->ShuffleWords);
    // A slot stays empty until RecordTestAnswer fills it; Items falls back to the option for an
    // empty one.
    _testAnswers.assign(_testWords.size(), std::nullopt);
    GameData::ResetMoneyToAdd();
    _picks.clear();
    _frameLengths.Clear();
    // Keeps the last list's start from timing this one; the clock starts again once the new
    // options are spawned.
    _optionsClock.Stop();
    _roundRunning = true;
    // An earlier sequence is stopped first, so two routines never show words at the same time.
    StopRoutine(_wordSequence);
    _wordSequence = StartRoutine(DisplayCorrectWordsOneByOne(inWordPool));
    OnRoundStarted.Invoke();
}

Routine MemoryListManager::DisplayCorrectWordsOneByOne(WordPool* inWordPool)
{
    // The pool asset outlives the scene, so the pointer stays good while this routine runs.
    const std::vector<std::string> words = inWordPool->CorrectWords();
    float progress = 0.0f;
    // With four words each adds 0.25. The share is added as a word appears, so the bar is full
    // while the last word is still on screen.
    const float share = 1.0f / static_cast<float>(words.size());
    const Study* study = Study::Current();
    const float blank = study != nullptr ? study->BlankInterval : 0.0f;
    co_await WaitForSeconds{_displaySettings->FirstWordDelay};
    for (const std::string& word : words)
    {
        if (_timer)
        {
            // Given the same length as the wait below, so the countdown covers the word's time on
            // screen but not the blank.
            _timer->StartCountdown(_displaySettings->WordDisplayRate);
        }
        progress += share;
        if (_progressBar)
        {
            _progressBar->SetProgress(progress);
        }
        OnWordDisplayed.Invoke(word);
        co_await WaitForSeconds{_displaySettings->WordDisplayRate};
        // The blank follows the last word too: at 2 s per word and a 0.5 s blank, each word takes
        // 2.5 s and the options come after the final blank.
        if (blank > 0.0f)
        {
            OnWordHidden.Invoke();
            co_await WaitForSeconds{blank};
        }
    }
    HandleEndOfMemoryList();
}

// Runs as the last step of the word routine. The stopwatch starts at once while the recorded
// answer time waits for a drawn frame, so the two can differ slightly.
void MemoryListManager::HandleEndOfMemoryList()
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
        _optionSpawner->SpawnOptions(TestWordList::Words(_testWords));
    }
    // The answer begins when the options are first on screen.
    _optionsClock.StartAtNextDrawnFrame();
    OnFinishedDisplayingWords.Invoke();
}
