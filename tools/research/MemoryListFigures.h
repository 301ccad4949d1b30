#pragma once

#include "CriticalWords.h"
#include "Quartiles.h"
#include "TaskFigures.h"
#include "game/research/MemoryListPacket.h"

#include <optional>
#include <vector>

// The memory list's figures on the report's first screen: accuracy, response time, the false-alarm rate and
// the critical-word endorsement, per answer, and where answers carry their test items the signal-detection
// measures. An answer's critical word is the one it names; only answers recorded before they named it look
// theirs up in the word pool file.
class MemoryListFigures : public TaskFigures
{
public:
    struct CriticalWordPicks
    {
        size_t Known = 0;  // answers whose critical word is known (named by the answer, or by its list)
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
    // None when no answer names its critical word and the word lists are not known.
    std::optional<CriticalWordPicks> CriticalWordEndorsement() const;
    // Per answer with test items.
    Quartiles HitRate() const { return Quartiles::Of(_hitRate); }
    Quartiles RelatedFalseAlarmRate() const { return Quartiles::Of(_relatedFalseAlarms); }
    Quartiles UnrelatedFalseAlarmRate() const { return Quartiles::Of(_unrelatedFalseAlarms); }
    Quartiles DPrime() const { return Quartiles::Of(_dPrime); }

private:
    const CriticalWords* _criticalWords;
    std::vector<double> _accuracy;
    std::vector<double> _responseSeconds;
    std::vector<double> _falseAlarmRate;
    CriticalWordPicks _criticalWordPicks;
    bool _namedByAnswers = false;
    std::vector<double> _hitRate;
    std::vector<double> _relatedFalseAlarms;
    std::vector<double> _unrelatedFalseAlarms;
    std::vector<double> _dPrime;
};
