#pragma once

#include "Option.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/ScrollView.h"

#include <string>
#include <vector>

class MemoryListManager;

// Builds the answer options of a list, one per word, in the list's order, fading in one after another, and
// clears them.
class OptionSpawner : public Component
{
public:
    // The options of the current list, in list order; empty after a clear.
    std::vector<Option*> ResponseOptions() const;

    void SpawnOptions(const std::vector<std::string>& inStringArray);
    void ClearOptions();
    // The words of the picked options, in their order.
    static std::vector<std::string> GetSelectedResponseOptions(const std::vector<Option*>& inOptions);

    // Set up before the object is created (template code), as the editor would.
    void SetOptionTemplate(Template inTemplate) { _optionTemplate = std::move(inTemplate); }
    void SetMemoryListDisplay(MemoryListManager* inManager) { _memoryListDisplay = inManager; }
    void SetScrollList(GameObject* inScrollList) { _scrollList = inScrollList; }
    void SetScrollRect(ScrollView* inScrollRect) { _scrollRect = inScrollRect; }

protected:
    void Awake() override;

private:
    void ResetScrollRectPosition();
    void SpawnEmptyOptions(const std::vector<std::string>& inStringArray);
    void AssignOptionsText(const std::vector<std::string>& inStringArray);
    void CheckIfOptionsAreCorrect();
    std::vector<Handle<Option>> GetResponseOptions() const;
    void UpdateResponseOptions();

    Template _optionTemplate;
    Handle<MemoryListManager> _memoryListDisplay;
    Handle<GameObject> _scrollList;
    Handle<ScrollView> _scrollRect;
    std::vector<Handle<GameObject>> _spawnedOptions;
    std::vector<Handle<Option>> _responseOptions;
    RoutineHandle _fadeRoutine;
};
