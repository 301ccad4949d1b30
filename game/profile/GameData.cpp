/*
 * Changes the one shared progress record in memory, tells its listeners and stores it. A typical
 * setter writes into CurrentData, raises the matching event and then calls Save, so listeners read
 * the new value before the file is written. The arithmetic operations work out their result in 64
 * bits and hand it to a setter. Save writes only while _loading allows it, which lets Load replay
 * the stored values through the same operations and write once at the end.
 */
#include "GameData.h"

#include "DataManager.h"
#include "engine/core/Log.h"
#include "game/common/ArrayUtils.h"
#include "game/common/Constants.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace
{
// Sums of stored values and amounts are taken in 64 bits and held to the 32-bit range, so that a large
// amount cannot wrap around (an XP of INT_MAX plus one would otherwise turn negative and be stored as 0).
int Saturate(std::int64_t inValue)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(inValue, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int ClampMoney(std::int64_t inValue)
{
    return static_cast<int>(std::clamp<std::int64_t>(inValue, Constants::MIN_MONEY, Constants::MAX_MONEY));
}

// NaN compares false with zero and comes back unchanged; only numbers below zero are raised to it.
float NotNegative(float inValue)
{
    return inValue < 0.0f ? 0.0f : inValue;
}

void WarnBounded(const std::string& inKey, const std::string& inWhat)
{
    Log::Warning(Constants::FILE_PATH() + Constants::FILE_NAME_GAMEDATA + ": " + inKey + ": " + inWhat);
}

// A counter that no play can reach (a hand-edited file) is held to its range, which for the lower end is
// the field's default.
void BoundCounter(const char* inKey, int& ioValue, int inLowest, int inHighest)
{
    // Both limits are valid values: with the XP range of 0 to INT_MAX, a stored 0 passes silently,
    // while -5 is logged and becomes 0.
    if (ioValue < inLowest || ioValue > inHighest)
    {
        const int bounded = std::clamp(ioValue, inLowest, inHighest);
        // Logged before the assignment below, because the message quotes the old value.
        WarnBounded(inKey, std::to_string(ioValue) + " is out of range; it is bounded to " +
                               std::to_string(bounded));
        ioValue = bounded;
    }
}

// A value that is no number (null, infinite) is left out of its history, so that it does not turn every
// later average into nonsense; the append operations bound the others.
void BoundHistory(const char* inKey, std::vector<float>& ioValues)
{
    std::vector<float> kept;
    kept.reserve(ioValues.size());
    for (std::size_t i = 0; i < ioValues.size(); ++i)
    {
        const float value = ioValues[i];
        if (std::isfinite(value))
        {
            kept.push_back(value);
            continue;
        }
        // The index is the position in the stored list, not in the shortened one, so that the
        // warning matches the file: for [0.5, null, 0.8] it names [1], and 0.5 and 0.8 are kept in
        // order.
        WarnBounded(std::string(inKey) + "[" + std::to_string(i) + "]",
                    (std::isnan(value) ? std::string("null") : std::string("infinite")) +
                        " is no result; it is left out");
    }
    ioValues = std::move(kept);
}

// Load calls this before it replays the values, so that a value changed on the way in leaves a
// warning with its key; setters such as SetXP and SetMoney clamp silently. The lowest level is
// taken from a default-constructed record and so follows that default if it changes.
void BoundStored(Data::Game& ioStored)
{
    const int most = std::numeric_limits<int>::max();
    BoundCounter("XP", ioStored.XP, 0, most);
    BoundCounter("Level", ioStored.Level, Data::Game{}.Level, most);
    BoundCounter("Money", ioStored.Money, Constants::MIN_MONEY, Constants::MAX_MONEY);
    BoundCounter("Highscore", ioStored.Highscore, 0, most);
    BoundHistory("MemoryListAccuracies", ioStored.MemoryListAccuracies);
    BoundHistory("MemoryListResponseTimes", ioStored.MemoryListResponseTimes);
    BoundHistory("MatchingAccuracies", ioStored.MatchingAccuracies);
    BoundHistory("MatchingTimings", ioStored.MatchingTimings);
}
} // namespace

void GameData::SetXP(int inNewXP)
{
    CurrentData.XP = std::max(inNewXP, 0);
    OnPlayerXPChanged.Invoke();
    Save();
}

// A negative amount lowers the XP, and SetXP stops it at 0.
void GameData::IncreaseXP(int inAmountToIncrease)
{
    SetXP(Saturate(std::int64_t{CurrentData.XP} + inAmountToIncrease));
}

void GameData::SetLevel(int inNewLevel)
{
    CurrentData.Level = inNewLevel;
    OnPlayerLevelChanged.Invoke();
    Save();
}

void GameData::LevelUp()
{
    // Read before SetLevel, because the requirement depends on the current level. At level 3 with
    // 350 XP it is 300, which leaves 50 XP at level 4; with less XP than required, SetXP would
    // stop at 0.
    const int required = GetRequiredXP();
    SetXP(Saturate(std::int64_t{CurrentData.XP} - required));
    SetLevel(Saturate(std::int64_t{CurrentData.Level} + 1));
    // SetXP raised this event while the old level still applied. Raising it again lets XP
    // listeners pick up the new requirement, 400 instead of 300 in the step from level 3 to 4.
    OnPlayerXPChanged.Invoke();
}

void GameData::SetMoney(int inNewMoney)
{
    CurrentData.Money = ClampMoney(inNewMoney);
    OnMoneyChanged.Invoke();
    Save();
}

void GameData::AddMoney(int inMoneyToAdd)
{
    SetMoney(ClampMoney(std::int64_t{CurrentData.Money} + ClampMoney(inMoneyToAdd)));
}

// Does not refuse a cost above the balance: the result is just held at MIN_MONEY. A caller that
// must refuse has to ask HasEnoughMoneyAfterReduction first.
void GameData::MinusMoney(int inAmountToMinus)
{
    SetMoney(ClampMoney(std::int64_t{CurrentData.Money} - inAmountToMinus));
}

void GameData::SetHighscore(int inNewHighscore)
{
    CurrentData.Highscore = inNewHighscore;
    OnMoneyChanged.Invoke();
    Save();
}

void GameData::SetMoneyToAdd(int inNewMoneyToAdd)
{
    CurrentData.MoneyToAdd = ClampMoney(inNewMoneyToAdd);
    TrySetHighScore(inNewMoneyToAdd);
    OnMoneyAddedChanged.Invoke();
}

void GameData::ResetMoneyToAdd()
{
    SetMoneyToAdd(0);
}

void GameData::TrySetHighScore(int inNewScore)
{
    // An equal score changes nothing, so it causes neither an event nor a write.
    if (CurrentData.Highscore < inNewScore)
    {
        SetHighscore(inNewScore);
    }
}

// Changes and saves nothing; it only makes the money and highscore displays read their values
// again.
void GameData::RefreshAllScores()
{
    OnMoneyChanged.Invoke();
}

void GameData::SetMatchingLevelsUnlocked(std::vector<bool> inMatchingLevelsUnlocked)
{
    CurrentData.MatchingLevelsUnlocked = std::move(inMatchingLevelsUnlocked);
    Save();
}

void GameData::AddMemoryListResponseTimeAccuracy(float inNewAccuracy)
{
    // Held to 0 to 1, so 1.2 is stored as 1; the matching accuracies have only the lower bound.
    CurrentData.MemoryListAccuracies.push_back(std::clamp(inNewAccuracy, 0.0f, 1.0f));
    OnMemoryListAccuracyChanged.Invoke();
    Save();
}

void GameData::AddMemoryListResponseTime(float inNewResponseTime)
{
    CurrentData.MemoryListResponseTimes.push_back(NotNegative(inNewResponseTime));
    OnMemoryListResponseTimeChanged.Invoke();
    Save();
}

void GameData::AddMatchingAccuracy(float inNewAccuracy)
{
    CurrentData.MatchingAccuracies.push_back(NotNegative(inNewAccuracy));
    OnMatchingAccuracyChanged.Invoke();
    Save();
}

void GameData::AddMatchingTiming(float inNewTiming)
{
    CurrentData.MatchingTimings.push_back(NotNegative(inNewTiming));
    OnMatchingTimingChanged.Invoke();
    Save();
}

int GameData::GetRequiredXP()
{
    // The product passes the int range from level 21474837 on and is then held at INT_MAX.
    return Saturate(std::int64_t{CurrentData.Level} * 100);
}

int GameData::GetRemainingXP()
{
    // At level 2 with 250 XP this is 200 - 250 = -50.
    return Saturate(std::int64_t{GetRequiredXP()} - CurrentData.XP);
}

bool GameData::CanLevelUp()
{
    return CurrentData.XP >= GetRequiredXP();
}

bool GameData::HasEnoughMoneyAfterReduction(int inReduction)
{
    // A reduction that leaves exactly 0 is affordable. The 64-bit difference cannot overflow,
    // whatever the reduction.
    return std::int64_t{CurrentData.Money} - inReduction >= 0;
}

float GameData::GetAverageMemoryListAccuracy()
{
    return ArrayUtils::GetAverage(CurrentData.MemoryListAccuracies);
}

float GameData::GetAverageMemoryListResponseTime()
{
    return ArrayUtils::GetAverage(CurrentData.MemoryListResponseTimes);
}

float GameData::GetAverageMatchingAccuracy()
{
    return ArrayUtils::GetAverage(CurrentData.MatchingAccuracies);
}

float GameData::GetAverageMatchingTiming()
{
    return ArrayUtils::GetAverage(CurrentData.MatchingTimings);
}

void GameData::Save()
{
    // Inside a batch the operations still change the record and raise their events; the write is
    // left to the callback that SaveOnce and Load pass to _loading.
    if (_loading.AllowsSave())
    {
        DataManager::OverwriteJSON(CurrentData, Constants::FILE_NAME_GAMEDATA);
    }
}

void GameData::Reset()
{
    DataManager::DeleteFile(Constants::FILE_NAME_GAMEDATA);
    // The whole record is reset before the first event, so that no listener sees a mix of old and
    // default values.
    CurrentData = {};
    for (Action* event : {&OnPlayerXPChanged, &OnPlayerLevelChanged, &OnMoneyChanged,
                          &OnMemoryListAccuracyChanged, &OnMemoryListResponseTimeChanged,
                          &OnMatchingAccuracyChanged, &OnMatchingTimingChanged, &OnMoneyAddedChanged})
    {
        event->Invoke();
    }
    OnProgressReset.Invoke();
}

void GameData::Load()
{
    // A load that failed part way (its final write, say) may be tried again; it must not add the histories
    // twice.
    CurrentData = {};
    auto stored = DataManager::GetSoundFieldsFromJSON<Data::Game>(Constants::FILE_NAME_GAMEDATA);
    if (!stored)
    {
        return;
    }
    BoundStored(*stored);
    // Each replayed value would otherwise write the whole record, once per history entry, and an
    // interruption could leave a file with only part of the progress.
    _loading.Run(
        [&]
        {
            SetXP(stored->XP);
            SetLevel(stored->Level);
            SetMoney(stored->Money);
            SetHighscore(stored->Highscore);
            for (float accuracy : stored->MemoryListAccuracies)
            {
                AddMemoryListResponseTimeAccuracy(accuracy);
            }
            for (float responseTime : stored->MemoryListResponseTimes)
            {
                AddMemoryListResponseTime(responseTime);
            }
            for (float timing : stored->MatchingTimings)
            {
                AddMatchingTiming(timing);
            }
            for (float accuracy : stored->MatchingAccuracies)
            {
                AddMatchingAccuracy(accuracy);
            }
            SetMatchingLevelsUnlocked(stored->MatchingLevelsUnlocked);
        },
        [] { Save(); });
}
