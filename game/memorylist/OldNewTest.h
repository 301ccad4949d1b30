#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/ResponseClock.h"
#include "engine/ui/TextLabel.h"
#include "game/research/MemoryListItem.h"

#include <cstddef>

class GameObject;
class MemoryListManager;
class OptionSpawner;
class ResponseConfirmButton;

// The word-by-word recognition test of a study's "old-new" mode: after the list, each test word in turn,
// answered "Seen" or "Not seen", then (when the study asks) rated "1" to "4" and, after "Seen", judged
// "Remember" or "Know". Every press is timed from the word's first drawn frame to the press itself. An answer
// "Seen" picks the word's option, so the answer is scored and recorded as a multi-select would be; after the
// last word the test confirms the answer.
class OldNewTest : public Component
{
public:
    enum class eQuestion
    {
        SeenOrNot,
        Confidence,
        RememberKnow,
    };

    // Raised when the first word is put up, at every word, and when the last answer is given.
    Action OnTestStarted;
    Action OnWordShown;
    Action OnTestFinished;

    bool IsRunning() const { return _running; }
    std::size_t WordIndex() const { return _index; }
    std::size_t WordCount() const;
    eQuestion Question() const { return _question; }

    // Ends the test without an answer, as leaving the task does.
    void Stop();

    // The presses of the test's buttons; each is ignored when its question is not the one asked.
    void AnswerSeen(bool inSeen);
    void AnswerConfidence(int inRating);
    void AnswerRememberKnow(bool inRemember);

    // Set up before the object is created (template code), as the editor would.
    void SetMemoryListDisplay(MemoryListManager* inManager);
    void SetOptionSpawner(OptionSpawner* inOptionSpawner);
    void SetConfirmButton(ResponseConfirmButton* inConfirmButton);
    void SetWordLabel(TextLabel* inWordLabel) { _wordLabel = inWordLabel; }
    // The rows of buttons of the three questions; only the row asked is shown.
    void SetQuestionRows(GameObject* inSeenOrNot, GameObject* inConfidence, GameObject* inRememberKnow);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BeginTest();
    void ShowWord();
    void Ask(eQuestion inQuestion);
    // Seconds from the word's first drawn frame to the press being handled; none before it was drawn.
    std::optional<float> PressSeconds() const;
    void FinishWord();

    Handle<MemoryListManager> _memoryListDisplay;
    Handle<OptionSpawner> _optionSpawner;
    Handle<ResponseConfirmButton> _confirmButton;
    Handle<TextLabel> _wordLabel;
    Handle<GameObject> _rows[3];
    ResponseClock _wordClock;
    MemoryListItem _answer;
    std::size_t _index = 0;
    eQuestion _question = eQuestion::SeenOrNot;
    bool _running = false;
};
