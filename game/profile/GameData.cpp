#include "GameData.h"

#include "DataManager.h"
#include "game/common/ArrayUtils.h"
#include "game/common/Constants.h"

#include <algorithm>
#include <cstdint>
#include <limits>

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

float NotNegative(float inValue)
{
    return inValue < 0.0f ? 0.0f : inValue;
}
} // namespace

void GameData::SetXP(int inNewXP)
{
    CurrentData.XP = std::max(inNewXP, 0);
    OnPlayerXPChanged.Invoke();
    Save();
}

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
    const int required = GetRequiredXP();
    SetXP(Saturate(std::int64_t{CurrentData.XP} - required));
    SetLevel(Saturate(std::int64_t{CurrentData.Level} + 1));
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
    if (CurrentData.Highscore < inNewScore)
    {
        SetHighscore(inNewScore);
    }
}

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
    return Saturate(std::int64_t{CurrentData.Level} * 100);
}

int GameData::GetRemainingXP()
{
    return Saturate(std::int64_t{GetRequiredXP()} - CurrentData.XP);
}

bool GameData::CanLevelUp()
{
    return CurrentData.XP >= GetRequiredXP();
}

bool GameData::HasEnoughMoneyAfterReduction(int inReduction)
{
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
    if (_loading.AllowsSave())
    {
        DataManager::OverwriteJSON(CurrentData, Constants::FILE_NAME_GAMEDATA);
    }
}

void GameData::Reset()
{
    DataManager::DeleteFile(Constants::FILE_NAME_GAMEDATA);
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
    const auto stored = DataManager::GetObjectFromJSON<Data::Game>(Constants::FILE_NAME_GAMEDATA);
    if (!stored)
    {
        return;
    }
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
