#pragma once

#include "game/research/MemoryListPacket.h"

#include <optional>
#include <string>
#include <vector>

// What follows from the words of one memory list answer: the counts, each pool word's fate, and the accuracy
// the game gives those words.
class MemoryListScore
{
public:
    struct Word
    {
        std::string Text;
        std::optional<int> ShownPosition; // 1 for the first word shown; none when never shown
        bool Picked = false;
        bool FalseMemory = false; // picked, never shown
    };

    explicit MemoryListScore(const MemoryListPacket& inPacket);

    int Hits() const { return _hits; }
    // Picked words that were never shown.
    int FalseWords() const { return _falseWords; }
    // Pool words that were never shown: the lures a false memory can fall on.
    int Lures() const { return _lures; }
    const std::vector<Word>& Words() const { return _words; }

    // (hits - false words) / shown words in one division, clamped to 0..1, as the game scores an answer.
    float Accuracy() const { return _accuracy; }
    // Earlier builds of the game summed 1 / shown words per pool word in pool order instead; that sum can
    // differ from the one division in the last bit.
    float SummedAccuracy() const { return _summedAccuracy; }
    // Picked lures per lure; NaN without lures. Only the pool's words count: a picked distractor from another
    // list (an old-new test's unrelated word) is a false word but no lure of this list.
    float FalseMemoryRate() const;

private:
    std::vector<Word> _words;
    int _hits = 0;
    int _falseWords = 0;
    int _lures = 0;
    int _pickedLures = 0;
    float _accuracy = 0.0f;
    float _summedAccuracy = 0.0f;
};
