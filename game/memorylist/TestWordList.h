#pragma once

#include "TestWord.h"

#include <vector>

class WordPool;

// The words of one list's test: the prepared list's words, and distractors drawn from pools that the session
// does not study, one of them such a pool's critical word. Draws come from the shared generator, which the
// round has seeded, so that the round's seed replays the test.
class TestWordList
{
public:
    // inList is prepared (Initialize has run). Without distractors the test is the list's words in their
    // order, and nothing is drawn; with them the whole test is shuffled when inShuffle is set. A distractor
    // whose text is already in the test is not taken, so a word is never two kinds at once.
    static std::vector<TestWord> Build(const WordPool& inList,
                                       const std::vector<const WordPool*>& inUnstudied, int inDistractors,
                                       bool inShuffle);

    // The words alone, in test order.
    static std::vector<std::string> Words(const std::vector<TestWord>& inTest);
};
