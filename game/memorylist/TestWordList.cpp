/*
 * Builds a list's test in stages: the list's own words with their kinds, then at most one critical
 * word of an unstudied pool, then ordinary words of those pools until the wanted size is reached.
 * Each stage checks its words against the test so far, so the order of the stages decides which
 * kind a shared word gets. Changing the order or number of draws changes the test that a seed
 * gives.
 */
#include "TestWordList.h"

#include "game/common/ArrayUtils.h"
#include "game/taskassets/WordPool.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <string>

namespace
{
// Shown words are looked up first, so a critical word that is also among them counts as Studied.
// An empty critical word means the list has none and matches nothing.
TestWord::eKind KindInList(const WordPool& inList, const std::string& inWord)
{
    const std::vector<std::string>& shown = inList.CorrectWords();
    if (std::find(shown.begin(), shown.end(), inWord) != shown.end())
    {
        return TestWord::eKind::Studied;
    }
    return !inList.CriticalWord().empty() && inWord == inList.CriticalWord() ? TestWord::eKind::Critical
                                                                             : TestWord::eKind::Related;
}

bool Contains(const std::vector<TestWord>& inTest, const std::string& inWord)
{
    return std::any_of(inTest.begin(), inTest.end(),
                       [&inWord](const TestWord& inTestWord) { return inTestWord.Word == inWord; });
}
} // namespace

std::vector<TestWord> TestWordList::Build(const WordPool& inList,
                                          const std::vector<const WordPool*>& inUnstudied, int inDistractors,
                                          bool inShuffle)
{
    std::vector<TestWord> test;
    for (const std::string& word : inList.AllWords())
    {
        test.push_back({word, KindInList(inList, word)});
    }
    if (inDistractors <= 0)
    {
        return test;
    }
    // The critical word counts towards the distractors: 15 list words and 5 distractors make 20,
    // so one critical word leaves four to draw.
    const std::size_t wanted = test.size() + static_cast<std::size_t>(inDistractors);
    // One unstudied critical word, from a pool drawn among those that name one.
    std::vector<const WordPool*> withCritical;
    for (const WordPool* pool : inUnstudied)
    {
        if (!pool->CriticalWord().empty() && !Contains(test, pool->CriticalWord()))
        {
            withCritical.push_back(pool);
        }
    }
    if (!withCritical.empty())
    {
        const WordPool* pool =
            withCritical[static_cast<std::size_t>(Random::Range(0, static_cast<int>(withCritical.size())))];
        test.push_back({pool->CriticalWord(), TestWord::eKind::UnrelatedCritical});
    }
    // The rest from the other words of the unstudied pools, in pool order and then drawn without replacement.
    std::vector<std::string> candidates;
    for (const WordPool* pool : inUnstudied)
    {
        for (const std::string& word : pool->Words())
        {
            // A pool's own critical word is left out so that it is not added as a plain Unrelated
            // word. The search in the candidates keeps a word that several pools share from being
            // drawn twice or more often than others.
            if (word != pool->CriticalWord() && !Contains(test, word) &&
                std::find(candidates.begin(), candidates.end(), word) == candidates.end())
            {
                candidates.push_back(word);
            }
        }
    }
    while (test.size() < wanted && !candidates.empty())
    {
        const std::size_t drawn =
            static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())));
        test.push_back({candidates[drawn], TestWord::eKind::Unrelated});
        // Removing the word is what makes the draw one without replacement, and it also ends the
        // loop when the pools run out.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(drawn));
    }
    if (test.size() < wanted)
    {
        Log::Warning("Only " + std::to_string(test.size() - inList.AllWords().size()) + " of " +
                     std::to_string(inDistractors) + " distractors for the list '" + inList.Id() +
                     "': the unstudied pools have no more words that differ from the test's");
    }
    // Unshuffled, the distractors would all stand after the list's words.
    if (inShuffle)
    {
        ArrayUtils::Shuffle(test);
    }
    return test;
}

std::vector<std::string> TestWordList::Words(const std::vector<TestWord>& inTest)
{
    std::vector<std::string> words;
    words.reserve(inTest.size());
    for (const TestWord& testWord : inTest)
    {
        words.push_back(testWord.Word);
    }
    return words;
}
