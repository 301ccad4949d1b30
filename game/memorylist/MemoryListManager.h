#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FrameLengths.h"
#include "engine/core/Handle.h"
#include "engine/core/ResponseClock.h"
#include "engine/core/Routine.h"
#include "game/research/MemoryListRound.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class DisplaySettings;
class LanguagePack;
class NotificationMessage;
class OptionSpawner;
class ProgressBar;
class Stopwatch;
class Timer;
class WordPool;

// Runs one list of the memory list task up to the answer: the tutorial, the next word pool of the game
// language prepared from the round's own seed, the shown words one at a time on game time (with the per-word
// countdown and the list's progress bar), then the answer options with the answer stopwatch running. The
// answer is timed from the options' first drawn frame to the press; scoring calls OnAnsweredWrapper.
class MemoryListManager : public Component
{
public:
    using WordDisplayStringAction = Event<std::string>;

    WordDisplayStringAction OnWordDisplayed;
    Action OnMemoryListStarted;
    Action OnRoundStarted;
    Action OnFinishedDisplayingWords;
    Action OnAnswered;

    // The pool of the list in progress or last shown; nullptr before the first list.
    WordPool* CurrentWordPool() const { return _currentWordPool; }
    Stopwatch* StopWatch() const { return _stopwatch.Get(); }

    // Asks for the next list: the tutorial first, the list once it is dismissed.
    void StartMemoryList();
    // Stops the word sequence, empties the bar and stops the stopwatch (keeping its time).
    void ResetRound();
    void OnAnsweredWrapper();

    // Notes a tap on an option, timed to its press.
    void RecordPick(const std::string& inWord, bool inPicked);
    // What the round measured for its record, with the press that decides the answer now.
    MemoryListRound FinishRound() const;
    // Seconds from the options' first drawn frame to a Time::Now moment; none before they are drawn.
    std::optional<double> AnswerSecondsTo(double inTimestamp) const { return _optionsClock.SecondsTo(inTimestamp); }

    // Set up before the object is created (template code), as the editor would.
    void SetDisplaySettings(DisplaySettings* inDisplaySettings) { _displaySettings = inDisplaySettings; }
    void SetOptionSpawner(OptionSpawner* inOptionSpawner);
    void SetTimer(Timer* inTimer);
    void SetStopwatch(Stopwatch* inStopwatch);
    void SetProgressBar(ProgressBar* inProgressBar);
    void SetLanguagePack(const LanguagePack* inLanguagePack) { _languagePack = inLanguagePack; }
    void SetTutorialMessage(NotificationMessage* inMessage) { _tutorialMessage = inMessage; }
    // Shown in the bar lane when the game language has no word pools.
    void SetNoWordPoolsMessage(NotificationMessage* inMessage) { _noWordPoolsMessage = inMessage; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void DisplayNextMemoryList();
    void Display(WordPool* inWordPool);
    Routine DisplayCorrectWordsOneByOne(WordPool* inWordPool);
    void HandleEndOfMemoryList(WordPool* inWordPool);
    void ReportNoWordPools();

    WordPool* _currentWordPool = nullptr;
    DisplaySettings* _displaySettings = nullptr;
    Handle<OptionSpawner> _optionSpawner;
    Handle<Timer> _timer;
    Handle<Stopwatch> _stopwatch;
    Handle<ProgressBar> _progressBar;
    const LanguagePack* _languagePack = nullptr;
    NotificationMessage* _tutorialMessage = nullptr;
    NotificationMessage* _noWordPoolsMessage = nullptr;
    RoutineHandle _wordSequence;

    // What the record measures beyond the answer.
    std::int32_t _roundSeed = 0;
    bool _roundRunning = false;
    ResponseClock _optionsClock;
    std::vector<MemoryListPick> _picks;
    FrameLengths _frameLengths;
};
