/*
 * Tests a study's list count and distractor count against the word pools of each language and
 * throws at the first one that cannot be met. The list count is tested first, because the
 * distractor sum relies on there being at least as many pools as studied lists.
 */
#include "StudyPoolCheck.h"

#include "game/localization/Language.h"
#include "game/localization/LanguagePack.h"
#include "game/taskassets/Study.h"
#include "game/taskassets/WordPool.h"

#include "engine/core/AssetError.h"

#include <algorithm>
#include <vector>

namespace
{
[[noreturn]] void Fail(const Study& inStudy, const std::string& inStudyFile, const char* inField,
                       const std::string& inProblem)
{
    throw AssetError(inStudyFile + ": Study '" + inStudy.Id() + "': field '" + inField + "': " + inProblem);
}
} // namespace

void StudyPoolCheck::Check(const Study& inStudy, const LanguagePack& inLanguages,
                           const std::string& inStudyFile)
{
    // Without a session each list is a session of one.
    const int studied = std::max(inStudy.ListCount, 1);
    for (const Language* language : inLanguages.Languages)
    {
        // A language without pools cannot be played with lists, so it puts no demand on the study.
        if (language == nullptr || language->WordPools().empty())
        {
            continue;
        }
        const std::vector<WordPool*>& pools = language->WordPools();
        const int poolCount = static_cast<int>(pools.size());
        if (inStudy.ListCount > poolCount)
        {
            Fail(inStudy, inStudyFile, "ListCount",
                 std::to_string(inStudy.ListCount) + " lists, but the language '" + language->Id() +
                     "' has " + std::to_string(poolCount) + " word pools");
        }
        if (inStudy.Distractors == 0)
        {
            continue;
        }
        // Whichever pools a session studies, the smallest of the others must hold the distractors.
        std::vector<int> sizes;
        for (const WordPool* pool : pools)
        {
            sizes.push_back(pool->PoolWordCount());
        }
        // Ascending order puts the pools of the worst case first: a session that studies the
        // largest pools leaves the smallest.
        std::sort(sizes.begin(), sizes.end());
        int unstudiedWords = 0;
        // With pools of 15, 10 and 12 words and 2 studied lists, only the 10 is added, so 11
        // distractors fail. The bound cannot be negative after the list count check.
        for (int i = 0; i < poolCount - studied; ++i)
        {
            unstudiedWords += sizes[static_cast<std::size_t>(i)];
        }
        if (inStudy.Distractors > unstudiedWords)
        {
            Fail(inStudy, inStudyFile, "Distractors",
                 std::to_string(inStudy.Distractors) + " distractors, but a session of " +
                     std::to_string(studied) + " of the language '" + language->Id() + "' leaves as few as " +
                     std::to_string(unstudiedWords) + " unstudied words");
        }
    }
}
