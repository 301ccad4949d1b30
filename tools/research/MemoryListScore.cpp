/*
 * Scores one answer from its words, all within the constructor; the accessors only read the
 * results. Hits and false words are counted over the selected words, while lures and each word's
 * fate are taken from the word pool.
 */
#include "MemoryListScore.h"

#include "WordSet.h"

#include <algorithm>
#include <limits>

MemoryListScore::MemoryListScore(const MemoryListPacket& inPacket)
{
    // Each shown word with its position from 1, sorted by word; the first showing counts.
    std::vector<std::pair<std::string_view, int>> shownAt;
    // The entries are views into the packet's strings, which is enough because the table lives
    // only as long as the constructor.
    shownAt.reserve(inPacket.WordsShown.size());
    for (size_t i = 0; i < inPacket.WordsShown.size(); ++i)
    {
        shownAt.emplace_back(inPacket.WordsShown[i], static_cast<int>(i) + 1);
    }
    const auto byWord = [](const auto& inLeft, const auto& inRight) { return inLeft.first < inRight.first; };
    // The sort must be stable for the first showing to win: with "sun", "sea", "sun" shown, the
    // lookup of "sun" finds position 1, not 3.
    std::stable_sort(shownAt.begin(), shownAt.end(), byWord);
    const auto positionOf = [&](std::string_view inWord) -> std::optional<int>
    {
        const auto found = std::lower_bound(shownAt.begin(), shownAt.end(), std::pair{inWord, 0}, byWord);
        return found != shownAt.end() && found->first == inWord ? std::optional<int>(found->second)
                                                                : std::nullopt;
    };
    const WordSet picked(inPacket.SelectedWords);
    const WordSet falseWords(inPacket.FalseMemoryWords);
    for (const std::string& word : inPacket.SelectedWords)
    {
        (positionOf(word) ? _hits : _falseWords) += 1;
    }
    const float step = 1.0f / static_cast<float>(inPacket.WordsShown.size());
    _words.reserve(inPacket.WordPool.size());
    for (const std::string& text : inPacket.WordPool)
    {
        Word& word = _words.emplace_back();
        word.Text = text;
        word.ShownPosition = positionOf(text);
        _lures += word.ShownPosition ? 0 : 1;
        word.Picked = picked.Contains(text);
        word.FalseMemory = falseWords.Contains(text);
        _pickedLures += word.Picked && !word.ShownPosition ? 1 : 0;
        if (word.Picked)
        {
            _summedAccuracy += word.ShownPosition ? step : -step;
        }
    }
    const float shown = static_cast<float>(inPacket.WordsShown.size());
    // More false words than hits would give a negative score, so 1 hit and 3 false words score 0.
    _accuracy = std::clamp(static_cast<float>(_hits - _falseWords) / shown, 0.0f, 1.0f);
    _summedAccuracy = std::clamp(_summedAccuracy, 0.0f, 1.0f);
}

float MemoryListScore::FalseMemoryRate() const
{
    return _lures == 0 ? std::numeric_limits<float>::quiet_NaN()
                       : static_cast<float>(_pickedLures) / static_cast<float>(_lures);
}
