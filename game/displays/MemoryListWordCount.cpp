#include "MemoryListWordCount.h"

#include "LocalizedOrEmpty.h"

#include "game/common/DebugUtils.h"
#include "game/profile/PlayerData.h"
#include "game/taskassets/DisplaySettings.h"

#include <algorithm>

void MemoryListWordCount::Awake()
{
    AbstractPlayerDataText::Awake();
    DebugUtils::CheckAssign(_wordsText, "_wordsText");
    DebugUtils::CheckAssign(_displaySettings, "_displaySettings");
}

void MemoryListWordCount::Subscribe()
{
    ListenTo(PlayerData::OnDisplayLanguageChanged);
    // The pools, and so their sizes, follow the game language.
    ListenTo(PlayerData::OnGameLanguageChanged);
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
    const int limit = _displaySettings != nullptr ? _displaySettings->WordCount : 0;
    const auto [fewest, most] = _poolSizes ? _poolSizes() : std::pair<int, int>{0, 0};
    if (most <= 0)
    {
        return std::to_string(std::max(limit, 0));
    }
    if (limit > 0 && limit <= fewest)
    {
        return std::to_string(limit);
    }
    const int upper = limit > 0 ? std::min(limit, most) : most;
    return fewest == upper ? std::to_string(upper) : std::to_string(fewest) + "–" + std::to_string(upper);
}

bool MemoryListWordCount::IsWordCountSingular() const
{
    return GetWordCount() == "1";
}
