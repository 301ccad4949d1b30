#pragma once

#include "engine/core/Asset.h"

#include <string>
#include <vector>

// One list of words for the memory list task, written as a single comma-separated line. Initialize prepares a
// list: it cuts the words to the limit and chooses which are shown; the rest are never shown. A pool may name
// its critical word (the theme word its other words are associates of): it is never shown and always kept in
// the list, so that picking it is a false memory in every round.
class WordPool : public Asset
{
public:
    static constexpr const char* TYPE_NAME = "WordPool";

    // The raw pool text.
    const std::string& Pool() const { return _pool; }
    // Empty when the pool names none.
    const std::string& CriticalWord() const { return _criticalWord; }
    // Every word of the current list, in list order; empty until the first Initialize.
    const std::vector<std::string>& AllWords() const { return _allWords; }
    // The words to show, in showing order.
    const std::vector<std::string>& CorrectWords() const { return _correctWords; }
    // AllWords without the shown words, in AllWords order.
    const std::vector<std::string>& WrongWords() const { return _wrongWords; }
    int GetAllWordSize() const { return static_cast<int>(_allWords.size()); }
    // The words of the pool as loaded, before any limit.
    int PoolWordCount() const { return static_cast<int>(_words.size()); }
    // The tidied words of the pool, in pool order.
    const std::vector<std::string>& Words() const { return _words; }

    // Replaces the three lists. A percentage is clamped to 0..1; at least one word is shown. A limit of 0 or
    // less takes the whole pool.
    void Initialize(float inCorrectPercentage, bool inShuffle, int inWordLimit);

    // Reads "Pool" and the optional "CriticalWord", which must be one of the pool's words and not its only
    // one. Empty entries (two commas in a row, a comma at either end, only spaces) are left out with one
    // warning naming the pool.
    void Load(const AssetFields& inFields) override;

private:
    static std::vector<std::string> SplitWordsFromString(const std::string& inArrayToSplit);
    bool IsCritical(const std::string& inWord) const;
    std::vector<std::string> GetAllWords(bool inShuffle) const;
    std::vector<std::string> GetAllWords(bool inShuffle, int inWordLimit) const;
    std::vector<std::string> GetAllWordsKeepingCritical(bool inShuffle, int inWordLimit) const;
    std::vector<std::string> GetCorrectWords(float inCorrectPercentage, bool inShuffle);
    std::vector<std::string> GetWrongWords(const std::vector<std::string>& inCorrectWords) const;

    std::string _pool;
    std::string _criticalWord;
    // The tidied words of the pool, in pool order.
    std::vector<std::string> _words;
    std::vector<std::string> _allWords;
    std::vector<std::string> _correctWords;
    std::vector<std::string> _wrongWords;
};
