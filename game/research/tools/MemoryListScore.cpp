/*
 * Scores one memory list answer in the constructor: it counts right and wrong picks, then walks
 * the word pool to note where each word was shown and whether it was picked. Accuracy is worked
 * out twice, from the counts and by adding steps along the pool.
 */
#include "MemoryListScore.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>

MemoryListScore::MemoryListScore(const MemoryListPacket& inPacket)
{
    std::unordered_map<std::string, int> shownAt;
    for (size_t i = 0; i < inPacket.WordsShown.size(); ++i)
    {
        // Positions start at 1, and emplace keeps the first one of a word shown twice.
        shownAt.emplace(inPacket.WordsShown[i], static_cast<int>(i) + 1);
    }
    const std::unordered_set<std::string> picked(inPacket.SelectedWords.begin(),
                                                 inPacket.SelectedWords.end());
    const std::unordered_set<std::string> falseWords(inPacket.FalseMemoryWords.begin(),
                                                     inPacket.FalseMemoryWords.end());
    for (const std::string& word : inPacket.SelectedWords)
    {
        (shownAt.contains(word) ? _hits : _falseWords) += 1;
    }
    const float step = 1.0f / static_cast<float>(inPacket.WordsShown.size());
    _words.reserve(inPacket.WordPool.size());
    for (const std::string& text : inPacket.WordPool)
    {
        Word& word = _words.emplace_back();
        word.Text = text;
        if (const auto shown = shownAt.find(text); shown != shownAt.end())
        {
            word.ShownPosition = shown->second;
        }
        else
        {
            ++_lures;
        }
        word.Picked = picked.contains(text);
        word.FalseMemory = falseWords.contains(text);
        if (word.Picked)
        {
            _summedAccuracy += word.ShownPosition ? step : -step;
        }
    }
    const float shown = static_cast<float>(inPacket.WordsShown.size());
    // With 10 words shown, 6 hits and 2 false words this gives 0.4; more false words than hits
    // give 0.
    _accuracy = std::clamp(static_cast<float>(_hits - _falseWords) / shown, 0.0f, 1.0f);
    // Clamped only after the loop, so that wrong picks early in the pool still count against later
    // hits.
    _summedAccuracy = std::clamp(_summedAccuracy, 0.0f, 1.0f);
}

float MemoryListScore::FalseMemoryRate() const
{
    // Without lures there is no rate, and NaN keeps that apart from a rate of 0.
    return _lures == 0 ? std::numeric_limits<float>::quiet_NaN()
                       : static_cast<float>(_falseWords) / static_cast<float>(_lures);
}
