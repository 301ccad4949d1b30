#pragma once

#include "game/research/MemoryListPacket.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The critical word of each word list: the theme word that every other word of the list is associated with,
// which the game's word pool file names (an older file puts it first). Answers recorded since name their own
// critical word; this is for those recorded before. A never-shown critical word that is picked is the classic false
// memory of the converging associates design, so the report counts those picks apart from other false alarms.
// A record's list is the pool its PoolId names where it has one, else the list of the pool file that holds
// all of its words.
class CriticalWords
{
public:
    // The word pool file as the game ships it ({"WordPool": [{"id", "Pool": "w1, w2, ...", "CriticalWord"}]}). Throws
    // std::runtime_error when it cannot be read.
    static CriticalWords Load(const std::string& inPath);

    // The critical word of the record's list, when its list is known and the round offered the word.
    template <class Packet> std::optional<std::string> Of(const Packet& inRecord) const
    {
        if constexpr (requires { inRecord.PoolId; })
        {
            if (const auto list = _byId.find(inRecord.PoolId); list != _byId.end())
            {
                return Offered(_lists[list->second], inRecord.WordPool);
            }
        }
        return ByWords(inRecord.WordPool);
    }

    bool IsEmpty() const { return _lists.empty(); }

private:
    struct List
    {
        std::string CriticalWord;
        std::unordered_set<std::string> Words;
    };

    // The list's critical word when the round offered it.
    static std::optional<std::string> Offered(const List& inList, const std::vector<std::string>& inPool);
    std::optional<std::string> ByWords(const std::vector<std::string>& inPool) const;

    std::vector<List> _lists;
    std::unordered_map<std::string, size_t> _byId;
    // The lists of each critical word, by index into _lists.
    std::unordered_map<std::string, std::vector<size_t>> _byCriticalWord;
};
