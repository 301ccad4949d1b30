#include "WordPool.h"

#include "engine/core/AssetFields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/common/ArrayUtils.h"
#include "game/common/Constants.h"
#include "game/common/StringUtils.h"

#include <algorithm>

void WordPool::Initialize(float inCorrectPercentage, bool inShuffle, int inWordLimit)
{
    const float percentage = std::clamp(inCorrectPercentage, 0.0f, 1.0f);
    _allWords = GetAllWords(inShuffle, inWordLimit);
    _correctWords = GetCorrectWords(percentage, inShuffle);
    _wrongWords = GetWrongWords(_correctWords);
}

void WordPool::Load(const AssetFields& inFields)
{
    _pool = inFields.Get<std::string>("Pool");
    _words.clear();
    int emptyEntries = 0;
    for (const std::string& entry : SplitWordsFromString(_pool))
    {
        std::string word = StringUtils::RemoveWhiteSpaces(entry);
        if (word.empty())
        {
            ++emptyEntries;
            continue;
        }
        _words.push_back(std::move(word));
    }
    if (emptyEntries > 0)
    {
        Log::Warning("Word pool '" + Id() + "' has " + std::to_string(emptyEntries) +
                     " empty entries; they are left out");
    }
}

std::vector<std::string> WordPool::SplitWordsFromString(const std::string& inArrayToSplit)
{
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t divider = inArrayToSplit.find(Constants::DATA_DIVIDER, start);
        entries.push_back(inArrayToSplit.substr(start, divider - start));
        if (divider == std::string::npos)
        {
            return entries;
        }
        start = divider + 1;
    }
}

std::vector<std::string> WordPool::GetAllWords(bool inShuffle) const
{
    std::vector<std::string> words = _words;
    if (inShuffle)
    {
        ArrayUtils::Shuffle(words);
    }
    return words;
}

std::vector<std::string> WordPool::GetAllWords(bool inShuffle, int inWordLimit) const
{
    std::vector<std::string> words = ArrayUtils::LimitSize(GetAllWords(inShuffle), inWordLimit);
    if (inShuffle)
    {
        ArrayUtils::Shuffle(words);
    }
    return words;
}

std::vector<std::string> WordPool::GetCorrectWords(float inCorrectPercentage, bool inShuffle)
{
    const std::size_t count = _allWords.size();
    if (count == 0)
    {
        return {};
    }
    // Entries are chosen by identity, so a word that the pool names twice can be shown twice. The 32-bit step
    // and sum decide how many words are shown. Drawing also ends once every word is chosen, since for some
    // counts the rounded sum never reaches a percentage of 1.
    const float step = 1.0f / static_cast<float>(count);
    float sum = 0.0f;
    std::vector<std::string*> chosen;
    do
    {
        std::string* entry = &_allWords[static_cast<std::size_t>(Random::Range(0, static_cast<int>(count)))];
        if (!ArrayUtils::ExistInArray(entry, chosen))
        {
            chosen.push_back(entry);
            sum += step;
        }
    } while (sum < inCorrectPercentage && chosen.size() < count);

    std::vector<std::string> correctWords;
    correctWords.reserve(chosen.size());
    for (const std::string* entry : chosen)
    {
        correctWords.push_back(*entry);
    }
    if (inShuffle)
    {
        ArrayUtils::Shuffle(correctWords);
    }
    return correctWords;
}

std::vector<std::string> WordPool::GetWrongWords(const std::vector<std::string>& inCorrectWords) const
{
    return ArrayUtils::GetElementDifference(_allWords, inCorrectWords);
}
