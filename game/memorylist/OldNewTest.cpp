/*
 * Runs the recognition test as a small state machine over the spawned options. Once the words have
 * been displayed, BeginTest puts up the first one; each press then goes through an Answer method,
 * which fills _answer and either asks the next question or calls FinishWord. FinishWord stores the
 * answer, moves _index on and goes back to ShowWord, or confirms after the last word. _running and
 * _question gate the presses, so one that does not fit the current question changes nothing.
 */
#include "OldNewTest.h"

#include "MemoryListManager.h"
#include "Option.h"
#include "OptionSpawner.h"
#include "ResponseConfirmButton.h"
#include "game/taskassets/Study.h"

#include "game/common/DebugUtils.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"

void OldNewTest::SetMemoryListDisplay(MemoryListManager* inManager)
{
    _memoryListDisplay = inManager;
}

void OldNewTest::SetOptionSpawner(OptionSpawner* inOptionSpawner)
{
    _optionSpawner = inOptionSpawner;
}

void OldNewTest::SetConfirmButton(ResponseConfirmButton* inConfirmButton)
{
    _confirmButton = inConfirmButton;
}

void OldNewTest::SetQuestionRows(GameObject* inSeenOrNot, GameObject* inConfidence,
                                 GameObject* inRememberKnow)
{
    _rows[0] = inSeenOrNot;
    _rows[1] = inConfidence;
    _rows[2] = inRememberKnow;
}

void OldNewTest::Awake()
{
    DebugUtils::CheckAssign(_memoryListDisplay, "_memoryListDisplay");
    DebugUtils::CheckAssign(_optionSpawner, "_optionSpawner");
    DebugUtils::CheckAssign(_confirmButton, "_confirmButton");
    DebugUtils::CheckAssign(_wordLabel, "_wordLabel");
}

void OldNewTest::Start()
{
    if (_memoryListDisplay)
    {
        _memoryListDisplay->OnFinishedDisplayingWords.AddListener(this, &OldNewTest::BeginTest);
        _memoryListDisplay->OnRoundStarted.AddListener(this, &OldNewTest::Stop);
    }
}

void OldNewTest::OnDestroy()
{
    if (_memoryListDisplay)
    {
        _memoryListDisplay->OnFinishedDisplayingWords.RemoveListener(this, &OldNewTest::BeginTest);
        _memoryListDisplay->OnRoundStarted.RemoveListener(this, &OldNewTest::Stop);
    }
}

void OldNewTest::BeginTest()
{
    const Study* study = Study::Current();
    if (study == nullptr || study->TestMode != Study::eTestMode::OldNew || !_optionSpawner)
    {
        return;
    }
    // The options must have been spawned by now; with none there is no word to ask and the test
    // does not start.
    if (_optionSpawner->ResponseOptions().empty())
    {
        return;
    }
    _running = true;
    _index = 0;
    // The first OnWordShown is raised in here, so it comes before OnTestStarted.
    ShowWord();
    OnTestStarted.Invoke();
}

void OldNewTest::Stop()
{
    _running = false;
    _wordClock.Stop();
}

void OldNewTest::ShowWord()
{
    const std::vector<Option*> options = _optionSpawner->ResponseOptions();
    const std::vector<TestWord>& words = _memoryListDisplay->TestWords();
    // The options went with the task: nothing is left to answer.
    if (_index >= options.size())
    {
        Stop();
        return;
    }
    // Reset whole, so a rating or judgement from the word before cannot stay in the record when
    // this word skips that question.
    _answer = {};
    _answer.Word = options[_index]->OptionName();
    // Options and test words are matched by position; past the end of the test words the kind
    // stays empty.
    _answer.Kind = _index < words.size() ? TestWord::KindName(words[_index].Kind) : "";
    if (_wordLabel)
    {
        _wordLabel->SetText(_answer.Word);
    }
    // The word appears whole, in one frame, and the time runs from that frame.
    _wordClock.StartAtNextDrawnFrame();
    Ask(eQuestion::SeenOrNot);
    OnWordShown.Invoke();
}

std::size_t OldNewTest::WordCount() const
{
    return _optionSpawner ? _optionSpawner->ResponseOptions().size() : 0;
}

void OldNewTest::Ask(eQuestion inQuestion)
{
    _question = inQuestion;
    for (int i = 0; i < 3; ++i)
    {
        if (_rows[i])
        {
            // The enum values double as row indices: for Confidence, which is 1, row 1 is shown
            // and rows 0 and 2 are hidden.
            _rows[i]->SetActive(i == static_cast<int>(inQuestion));
        }
    }
}

std::optional<float> OldNewTest::PressSeconds() const
{
    const std::optional<double> seconds =
        _wordClock.SecondsTo(_wordClock.DecidingMoment(Input::LastPressTime()));
    // A missing time stays missing rather than becoming 0, which would read as an instant press.
    return seconds ? std::optional<float>(static_cast<float>(*seconds)) : std::nullopt;
}

void OldNewTest::AnswerSeen(bool inSeen)
{
    if (!_running || _question != eQuestion::SeenOrNot)
    {
        return;
    }
    _answer.Seen = inSeen;
    _answer.Time = PressSeconds();
    const Study* study = Study::Current();
    // Confidence is asked after either answer, and its handler then decides on Remember or Know.
    // With both on, "Seen" leads to three questions in all and "Not seen" to two.
    if (study != nullptr && study->Confidence)
    {
        Ask(eQuestion::Confidence);
    }
    else if (study != nullptr && study->RememberKnow && inSeen)
    {
        Ask(eQuestion::RememberKnow);
    }
    else
    {
        FinishWord();
    }
}

void OldNewTest::AnswerConfidence(int inRating)
{
    // A rating outside 1 to 4, such as 5, is dropped and the question stays open.
    if (!_running || _question != eQuestion::Confidence || inRating < 1 || inRating > 4)
    {
        return;
    }
    _answer.Confidence = inRating;
    _answer.ConfidenceTime = PressSeconds();
    const Study* study = Study::Current();
    if (study != nullptr && study->RememberKnow && _answer.Seen)
    {
        Ask(eQuestion::RememberKnow);
    }
    else
    {
        FinishWord();
    }
}

void OldNewTest::AnswerRememberKnow(bool inRemember)
{
    if (!_running || _question != eQuestion::RememberKnow)
    {
        return;
    }
    _answer.RememberKnow = inRemember ? "Remember" : "Know";
    _answer.RememberKnowTime = PressSeconds();
    FinishWord();
}

void OldNewTest::FinishWord()
{
    const std::vector<Option*> options = _optionSpawner->ResponseOptions();
    if (_index < options.size())
    {
        // "Not seen" on an unpicked option changes nothing, so Select raises no event; "Seen"
        // raises it before the answer is recorded below.
        options[_index]->Select(_answer.Seen);
    }
    _memoryListDisplay->RecordTestAnswer(_index, _answer);
    ++_index;
    if (_index < options.size())
    {
        ShowWord();
        return;
    }
    // Stopped before the event, so listeners find IsRunning false; confirming comes last, after
    // the final pick.
    Stop();
    OnTestFinished.Invoke();
    if (_confirmButton)
    {
        _confirmButton->Confirm();
    }
}
