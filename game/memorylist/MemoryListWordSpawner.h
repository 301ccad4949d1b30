#pragma once

#include "game/localization/TextDisplay.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

#include <deque>
#include <string>

class DisplaySettings;
class MemoryListManager;

// Puts each shown word on screen: the new word fades in above the previous one, which fades out and is
// removed one display time later.
class MemoryListWordSpawner : public Component
{
public:
    void SpawnWord(std::string inWord);
    void FadePreviousTextDisplayOut();
    // Removes the word on screen at once.
    void ClearAllWords();

    SceneEvent<>& OnWordShown() { return _onWordShown; }

    // Set up before the object is created (template code), as the editor would.
    void SetDisplaySettings(const DisplaySettings* inDisplaySettings)
    {
        _displaySettings = inDisplaySettings;
    }
    void SetMemoryListDisplay(MemoryListManager* inManager);
    void SetWordTemplate(Template inTemplate) { _wordTemplate = std::move(inTemplate); }
    void SetContent(GameObject* inContent) { _content = inContent; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The study's words appear and go at once.
    static bool IsCleanCut();
    const DisplaySettings* _displaySettings = nullptr;
    Handle<MemoryListManager> _memoryListDisplay;
    Template _wordTemplate;
    Handle<GameObject> _content;
    SceneEvent<> _onWordShown;
    // At most one: the word on screen.
    std::deque<Handle<TextDisplay>> _textDisplays;
};
