#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FrameLengths.h"
#include "engine/core/Handle.h"
#include "engine/core/ResponseClock.h"
#include "engine/core/Routine.h"
#include "game/memorylist/MemoryListSession.h"
#include "game/memorylist/TestWord.h"
#include "game/research/MemoryListItem.h"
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
// language (or of the study's session) prepared from the round's own seed with the study's distractors, the
// shown words one at a time on game time (with the per-word countdown, the list's progress bar and the
// study's blank between words), then the test's options with the answer stopwatch running. The answer is
// timed from the options' first drawn frame to the press; scoring calls OnAnsweredWrapper. After a session's
// last list the next request ends the session instead of starting a list.
class MemoryListManager : public Component
{
public:
    using WordDisplayStringAction = Event<std::string>;

    WordDisplayStringAction OnWordDisplayed;
    Action OnMemoryListStarted;
    Action OnRoundStarted;
    Action OnFinishedDisplayingWords;
    Action OnAnswered;
    // Raised when the study's blank between two words begins: the word on screen goes.
    Action OnWordHidden;
    // Raised instead of a new list once the session's last list is answered.
    Action OnSessionCompleted;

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
    // The words of the test in progress, in test order (the options' order).
    const std::vector<TestWord>& TestWords() const { return _testWords; }
    // The old-new test's answer to the test word at inIndex.
    void RecordTestAnswer(std::size_t inIndex, const MemoryListItem& inItem);
    // The session's list in progress (1-based) and its lists; 1 and 1 without a session.
    int ListIndex() const { return _session.IsRunning() ? _session.ListIndex() : 1; }
    int ListCount() const { return _session.IsRunning() ? _session.ListCount() : 1; }
    bool InSession() const { return _session.IsRunning(); }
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
    void HandleEndOfMemoryList();
    void ReportNoWordPools();
    // The pools of the game language that the session does not study (without a session: all but inList).
    std::vector<const WordPool*> UnstudiedPools(const std::vector<WordPool*>& inPools,
                                                const WordPool* inList) const;
    std::vector<MemoryListItem> Items() const;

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
    MemoryListSession _session;
    std::vector<TestWord> _testWords;
    // The old-new test's answers by test word; the multi-select's come from the options.
    std::vector<std::optional<MemoryListItem>> _testAnswers;
    FrameLengths _frameLengths;
};
