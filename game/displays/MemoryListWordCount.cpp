/*
 * Puts the configured word count in front of the singular or plural word. Subscribe registers for
 * changes of the display language and of the count, two inputs of the text that GetData builds.
 */
#include "MemoryListWordCount.h"

#include "LocalizedOrEmpty.h"

#include "game/common/DebugUtils.h"
#include "game/profile/PlayerData.h"
#include "game/taskassets/DisplaySettings.h"

void MemoryListWordCount::Awake()
{
    AbstractPlayerDataText::Awake();
    DebugUtils::CheckAssign(_wordsText, "_wordsText");
    DebugUtils::CheckAssign(_displaySettings, "_displaySettings");
}

void MemoryListWordCount::Subscribe()
{
    ListenTo(PlayerData::OnDisplayLanguageChanged);
    if (_displaySettings != nullptr)
    {
        ListenTo(_displaySettings->OnWordCountChanged);
    }
}

std::string MemoryListWordCount::GetData()
{
    return GetWordCount() + " " + LocalizedOrEmpty(IsWordCountSingular() ? _wordText : _wordsText);
}

std::string MemoryListWordCount::GetWordCount() const
{
    const int count = _displaySettings != nullptr ? _displaySettings->WordCount : 0;
    // Missing settings and a count of zero or less read as 20; IsWordCountSingular is false for
    // these, so the plural word goes with it.
    return count > 0 ? std::to_string(count) : "20";
}

bool MemoryListWordCount::IsWordCountSingular() const
{
    return _displaySettings != nullptr && _displaySettings->WordCount == 1;
}
