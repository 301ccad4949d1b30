#pragma once

#include "CriticalWords.h"
#include "Quartiles.h"
#include "TaskFigures.h"
#include "game/research/MemoryListPacket.h"

#include <optional>
#include <vector>

// The memory list's figures on the report's first screen: accuracy, response time, the false-alarm rate and
// the critical-word endorsement, per answer.
class MemoryListFigures : public TaskFigures
{
public:
    struct CriticalWordPicks
    {
        size_t Known = 0;  // answers whose list, and so its critical word, is known
        size_t Lures = 0;  // of those, the answers whose critical word was offered but never shown
        size_t Picked = 0; // of those, the answers that picked it
    };

    explicit MemoryListFigures(const Sources& inSources) : _criticalWords(inSources.Critical) {}

    void Add(const RecordRef& inRecord) override;
    void Add(const MemoryListPacket& inRecord);
    std::string Html() const override;

    Quartiles Accuracy() const { return Quartiles::Of(_accuracy); }
    Quartiles ResponseSeconds() const { return Quartiles::Of(_responseSeconds); }
    // False words per never-shown word of the list, per answer.
    Quartiles FalseAlarmRate() const { return Quartiles::Of(_falseAlarmRate); }
    // None when the word lists are not known.
    std::optional<CriticalWordPicks> CriticalWordEndorsement() const;

private:
    const CriticalWords* _criticalWords;
    std::vector<double> _accuracy;
    std::vector<double> _responseSeconds;
    std::vector<double> _falseAlarmRate;
    CriticalWordPicks _criticalWordPicks;
};
