#pragma once

#include "DataGame.h"
#include "SaveBatch.h"
#include "engine/core/Event.h"

#include <utility>
#include <vector>

// The live progress record. Every operation bounds its value, raises its event and saves the whole record,
// except SetMoneyToAdd, which does not save.
class GameData
{
public:
    static inline Data::Game CurrentData;

    static inline Action OnPlayerXPChanged;
    static inline Action OnPlayerLevelChanged;
    // Money and highscore displays share this event.
    static inline Action OnMoneyChanged;
    static inline Action OnMemoryListAccuracyChanged;
    static inline Action OnMemoryListResponseTimeChanged;
    static inline Action OnMatchingAccuracyChanged;
    static inline Action OnMatchingTimingChanged;
    static inline Action OnMoneyAddedChanged;
    // Raised by Reset, after the value events, for what holds progress of its own (the bought levels).
    static inline Action OnProgressReset;

    static void SetXP(int inNewXP);
    static void IncreaseXP(int inAmountToIncrease);
    static void SetLevel(int inNewLevel);
    // Raises the level by one and carries the excess XP over; it does not check CanLevelUp.
    static void LevelUp();
    static void SetMoney(int inNewMoney);
    static void AddMoney(int inMoneyToAdd);
    static void MinusMoney(int inAmountToMinus);
    static void SetHighscore(int inNewHighscore);
    // A value above the highscore becomes the new highscore (and is saved with it); otherwise nothing is
    // saved.
    static void SetMoneyToAdd(int inNewMoneyToAdd);
    static void ResetMoneyToAdd();
    static void RefreshAllScores();
    static void SetMatchingLevelsUnlocked(std::vector<bool> inMatchingLevelsUnlocked);

    static void AddMemoryListResponseTimeAccuracy(float inNewAccuracy);
    static void AddMemoryListResponseTime(float inNewResponseTime);
    static void AddMatchingAccuracy(float inNewAccuracy);
    static void AddMatchingTiming(float inNewTiming);

    static int GetRequiredXP();
    // Negative when a level-up is due.
    static int GetRemainingXP();
    static bool CanLevelUp();
    static bool HasEnoughMoneyAfterReduction(int inReduction);
    // Means of the whole histories; an empty history gives NaN.
    static float GetAverageMemoryListAccuracy();
    static float GetAverageMemoryListResponseTime();
    static float GetAverageMatchingAccuracy();
    static float GetAverageMatchingTiming();

    static void Save();
    // Deletes the progress file and puts the progress back to its defaults (level 1, no diamonds, empty
    // histories, no bought levels), raising every event so that the screens show it, then OnProgressReset;
    // nothing is written until the next change.
    static void Reset();

    // Runs several saving operations with a single write of the file at the end, so that a change made of
    // two parts (a purchase: the diamonds paid and the level unlocked) is stored whole or not at all.
    template <class Apply> static void SaveOnce(Apply&& inApply)
    {
        _loading.Run(std::forward<Apply>(inApply), [] { Save(); });
    }
    // Applies the stored progress through the operations, so that existing listeners hear of every value; the
    // file is written once at the end. No stored progress leaves everything as it is.
    static void Load();

    // Removes the listener from every event of the progress store.
    template <class T> static void UnsubAll(T* inTarget, void (T::*inAction)())
    {
        for (Action* event : {&OnPlayerXPChanged, &OnPlayerLevelChanged, &OnMoneyChanged,
                              &OnMemoryListAccuracyChanged, &OnMemoryListResponseTimeChanged,
                              &OnMatchingAccuracyChanged, &OnMatchingTimingChanged, &OnMoneyAddedChanged})
        {
            event->RemoveListener(inTarget, inAction);
        }
    }

private:
    static void TrySetHighScore(int inNewScore);
    static inline SaveBatch _loading;
};
