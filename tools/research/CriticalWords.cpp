/*
 * Loads the word lists of a pool file and finds the critical word that belongs to a record's
 * words. Load fills the lists and two indexes into them, one by id and one by critical word. A
 * lookup by id ends in Offered, while ByWords searches through the critical word index and then
 * compares whole lists.
 */
#include "CriticalWords.h"

#include "engine/core/JSONReader.h"
#include "engine/core/TextFile.h"

#include <algorithm>
#include <stdexcept>

namespace
{
constexpr std::string_view WORD_SEPARATOR = ", ";

std::vector<std::string> Split(const std::string& inPool)
{
    std::vector<std::string> words;
    for (size_t start = 0; start <= inPool.size();)
    {
        // min turns npos into the text's size, so the last word runs to the end. For "a, b" (size
        // 4) end is 1, start becomes 3, end is 4, and start becomes 6, which ends the loop.
        const size_t end = std::min(inPool.find(WORD_SEPARATOR, start), inPool.size());
        // Drops the empty words that doubled or trailing separators would give.
        if (end > start)
        {
            words.push_back(inPool.substr(start, end - start));
        }
        start = end + WORD_SEPARATOR.size();
    }
    return words;
}
} // namespace

CriticalWords CriticalWords::Load(const std::string& inPath)
{
    const std::optional<std::string> text = TextFile::Read(inPath);
    if (!text)
    {
        throw std::runtime_error("the word pool file " + inPath + " does not exist");
    }
    CriticalWords critical;
    try
    {
        const nlohmann::json json = JSONReader::Parse(*text);
        for (const nlohmann::json& pool : json.at("WordPool"))
        {
            const std::vector<std::string> words = Split(pool.at("Pool").get<std::string>());
            // An empty pool has no front() to fall back on, so it is skipped before either index
            // refers to it.
            if (words.empty())
            {
                continue;
            }
            // A pool names its critical word; one of an older file puts it first.
            const std::string criticalWord = pool.contains("CriticalWord") && pool["CriticalWord"].is_string() &&
                                                     !pool["CriticalWord"].get<std::string>().empty()
                                                 ? pool["CriticalWord"].get<std::string>()
                                                 : words.front();
            // The index is the size before the list is appended, so both index entries must be
            // made ahead of the push_back below.
            critical._byCriticalWord[criticalWord].push_back(critical._lists.size());
            // contains has to come first, as operator[] on a const json requires the key to exist.
            // For a repeated id, emplace keeps the first list.
            if (pool.contains("id") && pool["id"].is_string())
            {
                critical._byId.emplace(pool["id"].get<std::string>(), critical._lists.size());
            }
            critical._lists.push_back({criticalWord, {words.begin(), words.end()}});
        }
    }
    catch (const std::exception& error)
    {
        // Syntax errors, missing keys and wrong types all end here, so callers see one exception
        // type that names the file.
        throw std::runtime_error("the word pool file " + inPath + " cannot be read: " + error.what());
    }
    return critical;
}

std::optional<std::string> CriticalWords::Offered(const List& inList, const std::vector<std::string>& inPool)
{
    return std::find(inPool.begin(), inPool.end(), inList.CriticalWord) != inPool.end()
               ? std::optional<std::string>(inList.CriticalWord)
               : std::nullopt;
}

// Only a word of the round that is some list's critical word can lead to a match, which spares
// comparing every list. Several lists may share that word, so each is tested for holding all of
// the round's words, and the first that does wins. An empty pool gives nullopt.
std::optional<std::string> CriticalWords::ByWords(const std::vector<std::string>& inPool) const
{
    for (const std::string& word : inPool)
    {
        const auto lists = _byCriticalWord.find(word);
        if (lists == _byCriticalWord.end())
        {
            continue;
        }
        for (size_t index : lists->second)
        {
            const List& list = _lists[index];
            if (std::all_of(inPool.begin(), inPool.end(),
                            [&](const std::string& inWord) { return list.Words.contains(inWord); }))
            {
                return list.CriticalWord;
            }
        }
    }
    return std::nullopt;
}
