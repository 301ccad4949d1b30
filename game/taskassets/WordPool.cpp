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
    _criticalWord = StringUtils::RemoveWhiteSpaces(inFields.GetOr<std::string>("CriticalWord", ""));
    if (inFields.Has("CriticalWord"))
    {
        if (_criticalWord.empty())
        {
            inFields.Fail("CriticalWord", "is empty");
        }
        if (std::find(_words.begin(), _words.end(), _criticalWord) == _words.end())
        {
            inFields.Fail("CriticalWord", "'" + _criticalWord + "' is not one of the pool's words");
        }
        if (std::all_of(_words.begin(), _words.end(),
                        [this](const std::string& inWord) { return IsCritical(inWord); }))
        {
            inFields.Fail("CriticalWord",
                          "'" + _criticalWord + "' is the pool's only word, so none could be shown");
        }
    }
}

bool WordPool::IsCritical(const std::string& inWord) const
{
    return !_criticalWord.empty() && inWord == _criticalWord;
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
    if (!_criticalWord.empty())
    {
        return GetAllWordsKeepingCritical(inShuffle, inWordLimit);
    }
    std::vector<std::string> words = ArrayUtils::LimitSize(GetAllWords(inShuffle), inWordLimit);
    if (inShuffle)
    {
        ArrayUtils::Shuffle(words);
    }
    return words;
}

// The limit counts the critical word too, but never cuts it, and leaves room for at least one word to show.
std::vector<std::string> WordPool::GetAllWordsKeepingCritical(bool inShuffle, int inWordLimit) const
{
    std::vector<std::string> critical;
    std::vector<std::string> others;
    for (const std::string& word : _words)
    {
        (IsCritical(word) ? critical : others).push_back(word);
    }
    if (inShuffle)
    {
        ArrayUtils::Shuffle(others);
    }
    const int room = inWordLimit <= 0 ? 0 : std::max(1, inWordLimit - static_cast<int>(critical.size()));
    others = ArrayUtils::LimitSize(others, room);
    if (inShuffle)
    {
        others.insert(others.end(), critical.begin(), critical.end());
        ArrayUtils::Shuffle(others);
        return others;
    }
    // Unshuffled, the kept words are the first ones of the pool, so the pool's order is kept as it is.
    std::vector<std::string> words;
    std::size_t othersLeft = others.size();
    for (const std::string& word : _words)
    {
        if (IsCritical(word))
        {
            words.push_back(word);
        }
        else if (othersLeft > 0)
        {
            words.push_back(word);
            --othersLeft;
        }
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
    // counts the rounded sum never reaches a percentage of 1. The step counts the critical word, which is
    // never drawn, so a list with one shows as many words as a list without.
    std::vector<std::string*> candidates;
    for (std::string& entry : _allWords)
    {
        if (!IsCritical(entry))
        {
            candidates.push_back(&entry);
        }
    }
    const float step = 1.0f / static_cast<float>(count);
    float sum = 0.0f;
    std::vector<std::string*> chosen;
    do
    {
        std::string* entry =
            candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
        if (!ArrayUtils::ExistInArray(entry, chosen))
        {
            chosen.push_back(entry);
            sum += step;
        }
    } while (sum < inCorrectPercentage && chosen.size() < candidates.size());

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
