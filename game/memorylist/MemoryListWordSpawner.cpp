/*
 * Turns the manager's word events into objects on screen. A shown word is instantiated under the
 * content object and queued in _textDisplays; a hide, or the next word, takes the old one off the
 * queue and removes it, by cut or by fade as the current study asks. A new round empties the
 * queue. Start and OnDestroy add and remove the same three listeners, so the two have to change
 * together.
 */
#include "MemoryListWordSpawner.h"

#include "MemoryListManager.h"
#include "MemoryListWordDisplay.h"
#include "game/taskassets/DisplaySettings.h"
#include "game/taskassets/Study.h"

#include "game/common/DebugUtils.h"
#include "game/common/ObjectAnimator.h"

#include "engine/core/Scene.h"

void MemoryListWordSpawner::SetMemoryListDisplay(MemoryListManager* inManager)
{
    _memoryListDisplay = inManager;
}

void MemoryListWordSpawner::Awake()
{
    DebugUtils::CheckAssign(_displaySettings, "_displaySettings");
    DebugUtils::CheckAssign(_memoryListDisplay, "_memoryListDisplay");
    DebugUtils::CheckAssign(static_cast<bool>(_wordTemplate), "_wordTemplate");
    DebugUtils::CheckAssign(_content, "_content");
}

void MemoryListWordSpawner::Start()
{
    if (_memoryListDisplay)
    {
        _memoryListDisplay->OnWordDisplayed.AddListener(this, &MemoryListWordSpawner::SpawnWord);
        _memoryListDisplay->OnRoundStarted.AddListener(this, &MemoryListWordSpawner::ClearAllWords);
        _memoryListDisplay->OnWordHidden.AddListener(this,
                                                     &MemoryListWordSpawner::FadePreviousTextDisplayOut);
    }
}

void MemoryListWordSpawner::OnDestroy()
{
    if (_memoryListDisplay)
    {
        _memoryListDisplay->OnWordDisplayed.RemoveListener(this, &MemoryListWordSpawner::SpawnWord);
        _memoryListDisplay->OnRoundStarted.RemoveListener(this, &MemoryListWordSpawner::ClearAllWords);
        _memoryListDisplay->OnWordHidden.RemoveListener(this,
                                                        &MemoryListWordSpawner::FadePreviousTextDisplayOut);
    }
}

void MemoryListWordSpawner::SpawnWord(std::string inWord)
{
    // Done before the new word is queued: after a blank the queue is already empty, and a later
    // call would take away the new word itself.
    FadePreviousTextDisplayOut();
    if (!_wordTemplate || !_content)
    {
        return;
    }
    GameObject* word = GetScene().Instantiate(_wordTemplate, _content.Get());
    TextDisplay* display = word != nullptr ? word->GetComponent<TextDisplay>() : nullptr;
    if (display == nullptr)
    {
        return;
    }
    if (auto* wordDisplay = dynamic_cast<MemoryListWordDisplay*>(display))
    {
        // Must come before SetDisplayedText, which reads the flag to choose between cut and fade.
        wordDisplay->SetCleanCut(IsCleanCut());
    }
    display->SetDisplayedText(inWord);
    _textDisplays.emplace_back(display);
    word->SetAsLastSibling();
    _onWordShown.Invoke();
}

void MemoryListWordSpawner::FadePreviousTextDisplayOut()
{
    if (_textDisplays.empty())
    {
        return;
    }
    // Taken off the queue before it is removed, so a hide followed by the next word handles it
    // once: the second call finds the queue empty.
    const Handle<TextDisplay> previous = _textDisplays.front();
    _textDisplays.pop_front();
    if (!previous)
    {
        return;
    }
    if (IsCleanCut())
    {
        // Gone in the frame the next word (or the blank) begins: never two words on screen.
        GetScene().Destroy(&previous->GetGameObject());
        // The object is still used after Destroy, so hiding it is what takes it off the screen
        // now.
        previous->GetGameObject().SetActive(false);
        return;
    }
    if (ObjectAnimator* animator = previous->GetGameObject().GetComponent<ObjectAnimator>())
    {
        animator->FadeOut();
        // The object has to outlive its fade, so its removal waits for WordDisplayRate; without
        // settings the delay is 0.
        const float delay = _displaySettings != nullptr ? _displaySettings->WordDisplayRate : 0.0f;
        GetScene().Destroy(&previous->GetGameObject(), delay);
    }
}

bool MemoryListWordSpawner::IsCleanCut()
{
    // Read anew at each call, so it follows the current study; with no study the words fade.
    const Study* study = Study::Current();
    return study != nullptr && study->CleanCut;
}

void MemoryListWordSpawner::ClearAllWords()
{
    while (!_textDisplays.empty())
    {
        const Handle<TextDisplay> display = _textDisplays.front();
        _textDisplays.pop_front();
        if (display)
        {
            GetScene().Destroy(&display->GetGameObject());
            display->GetGameObject().SetActive(false);
        }
    }
}
