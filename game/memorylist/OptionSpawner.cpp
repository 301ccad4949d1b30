/*
 * Builds the list of answer options and reports the player's picks back to the manager.
 * SpawnOptions clears the old list, instantiates an object for each word, then fills in the names,
 * checks them against the current pool and shows them; the order matters, since the later steps
 * read what the earlier ones left. _spawnedOptions holds the objects and _responseOptions the
 * Option components found on them, in the same order, so words are matched to options by position.
 */
#include "OptionSpawner.h"

#include "MemoryListManager.h"

#include "game/common/AnimationUtils.h"
#include "game/common/Constants.h"
#include "game/common/DebugUtils.h"
#include "game/common/ObjectAnimator.h"
#include "game/taskassets/Study.h"

#include "engine/core/Scene.h"

void OptionSpawner::SetMemoryListDisplay(MemoryListManager* inManager)
{
    _memoryListDisplay = inManager;
}

void OptionSpawner::Awake()
{
    DebugUtils::CheckAssign(_memoryListDisplay, "_memoryListDisplay");
    DebugUtils::CheckAssign(static_cast<bool>(_optionTemplate), "_optionTemplate");
    DebugUtils::CheckAssign(_scrollRect, "_scrollRect");
}

std::vector<Option*> OptionSpawner::ResponseOptions() const
{
    std::vector<Option*> options;
    options.reserve(_responseOptions.size());
    for (const Handle<Option>& option : _responseOptions)
    {
        // The result holds no null pointers, but a destroyed option shortens it and moves the
        // later ones up.
        if (Option* live = option.Get())
        {
            options.push_back(live);
        }
    }
    return options;
}

void OptionSpawner::SpawnOptions(const std::vector<std::string>& inStringArray)
{
    ClearOptions();
    ResetScrollRectPosition();
    SpawnEmptyOptions(inStringArray);
    AssignOptionsText(inStringArray);
    CheckIfOptionsAreCorrect();
    const Study* study = Study::Current();
    if (study != nullptr && (study->AllOptionsAtOnce || study->TestMode == Study::eTestMode::OldNew))
    {
        // Nothing moves inside the timed answer: the options are whole from their first drawn frame.
        for (const Handle<GameObject>& option : _spawnedOptions)
        {
            if (ObjectAnimator* animator = option ? option->GetComponent<ObjectAnimator>() : nullptr)
            {
                animator->ShowAtOnce();
            }
        }
        return;
    }
    // Kept so that ClearOptions can stop the fade when a new list arrives before it has ended.
    _fadeRoutine = StartRoutine(AnimationUtils::FadeObjectsOneByOne(
        _spawnedOptions, true, Constants::SEQUENTIAL_FADE_DELAY, nullptr));
}

void OptionSpawner::ClearOptions()
{
    // Stopped first, so the fade does not go on with objects that are being destroyed.
    StopRoutine(_fadeRoutine);
    for (const Handle<GameObject>& option : _spawnedOptions)
    {
        if (option)
        {
            GetScene().Destroy(option.Get());
            // Out of the layout at once: the next list's options take the places this frame.
            option->SetActive(false);
        }
    }
    _spawnedOptions.clear();
    _responseOptions.clear();
}

// The words come in the order of inOptions, and no pick gives an empty list. The pointers are used
// unchecked, so pass a list without nulls, as ResponseOptions gives.
std::vector<std::string> OptionSpawner::GetSelectedResponseOptions(const std::vector<Option*>& inOptions)
{
    std::vector<std::string> selected;
    for (const Option* option : inOptions)
    {
        if (option->IsSelected())
        {
            selected.push_back(option->OptionName());
        }
    }
    return selected;
}

void OptionSpawner::ResetScrollRectPosition()
{
    if (_scrollRect)
    {
        _scrollRect->SetVerticalNormalizedPosition(1.0f);
    }
}

void OptionSpawner::SpawnEmptyOptions(const std::vector<std::string>& inStringArray)
{
    // Without a template or a parent no option is made, and the later steps then loop over
    // nothing.
    if (!_optionTemplate || !_scrollList)
    {
        return;
    }
    for (std::size_t i = 0; i < inStringArray.size(); ++i)
    {
        _spawnedOptions.emplace_back(GetScene().Instantiate(_optionTemplate, _scrollList.Get()));
    }
    // Has to follow the loop: the text and correctness steps go through _responseOptions, which
    // ClearOptions has emptied.
    UpdateResponseOptions();
}

void OptionSpawner::AssignOptionsText(const std::vector<std::string>& inStringArray)
{
    // Bounded by both lists, as an object without an Option component has no entry in
    // _responseOptions.
    for (std::size_t i = 0; i < _responseOptions.size() && i < inStringArray.size(); ++i)
    {
        if (Option* option = _responseOptions[i].Get())
        {
            option->SetOptionName(inStringArray[i]);
            // The option lives with this spawner's list, which the manager outlives.
            option->OnSelectionChanged.AddListener(
                [manager = _memoryListDisplay, option = Handle<Option>(option)]
                {
                    // The event carries no data, so the word and its new state are read back from
                    // the option. Handles are captured rather than raw pointers, so an event after
                    // either object is gone does nothing.
                    if (manager && option)
                    {
                        manager->RecordPick(option->OptionName(), option->IsSelected());
                    }
                });
        }
    }
}

void OptionSpawner::CheckIfOptionsAreCorrect()
{
    // With no pool the new options keep IsCorrect false, but their words are still shown.
    const WordPool* pool = _memoryListDisplay ? _memoryListDisplay->CurrentWordPool() : nullptr;
    for (Option* option : ResponseOptions())
    {
        if (pool != nullptr)
        {
            option->CheckIsCorrect(*pool);
        }
        option->UpdateName();
    }
}

std::vector<Handle<Option>> OptionSpawner::GetResponseOptions() const
{
    std::vector<Handle<Option>> options;
    for (const Handle<GameObject>& object : _spawnedOptions)
    {
        if (Option* option = object ? object->GetComponent<Option>() : nullptr)
        {
            options.emplace_back(option);
        }
    }
    return options;
}

void OptionSpawner::UpdateResponseOptions()
{
    _responseOptions = GetResponseOptions();
}
