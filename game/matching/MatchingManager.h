#pragma once

#include "CardUtils.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FrameLengths.h"
#include "engine/core/Handle.h"
#include "engine/core/ResponseClock.h"
#include "game/research/MatchingCell.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

class CardObjectPool;
class CardSpawner;
class Countdown;
class DisplaySettings;
class GridGenerator;
class MatchingLevelSelector;
class NotificationMessage;
class Stopwatch;
class TurnsCounter;

// Runs one round of the matching task: the tutorial, the board of the chosen level with the next theme (its
// layout drawn from the round's own seed), face up for the preparation time, turned down one card at a
// time, then the player's turns, each judged when two clickable cards are face up and recorded with the
// times of its two presses from the first drawn frame of play, until every pair is found; then the research
// record, the histories and the reward.
class MatchingManager : public Component
{
public:
    enum class eRoundState
    {
        Idle,
        Tutorial,
        FadingIn,
        Preparation,
        TurningDown,
        Play,
        Finished
    };

    Action OnMatchingStarted;
    Action OnAllCardsPaired;
    Action OnCardsPaired;
    Action OnWrongCardsPaired;
    Action OnAllCardsPrepared;

    void StartMatching();
    // Turns the board face down and starts play; only while the board waits in its preparation time, so a
    // second skip or a late countdown cannot turn a board in play.
    void PrepareCards();
    // Leaves the round: nothing pending of it runs any more.
    void ResetRound();
    void SetTargetGridSize(glm::ivec2 inTargetGridSize, int inNumOfCardsToMatch);

    const CardObjectPool* CurrentCardObjectPool() const { return _currentCardObjectPool; }
    int NumOfCardsToMatch() const { return _numOfCardsToMatch; }
    glm::ivec2 TargetGridSize() const { return _targetGridSize; }
    eRoundState RoundState() const { return _state; }
    bool RoundPrepared() const { return _roundPrepared; }

    // The scene's parts, set up before the object is created, as the editor would.
    struct Parts
    {
        const DisplaySettings* Settings = nullptr;
        GridGenerator* Grid = nullptr;
        CardSpawner* Spawner = nullptr;
        TurnsCounter* Turns = nullptr;
        Stopwatch* PlayStopwatch = nullptr;
        MatchingLevelSelector* LevelSelector = nullptr;
        Countdown* PreparationCountdown = nullptr;
        NotificationMessage* TutorialMessage = nullptr;
        std::vector<CardObjectPool*> CardObjectPools;
    };
    void SetParts(const Parts& inParts);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    CardList AllCards() const;
    // Seconds of play to the press that decides now (see ResponseClock::DecidingMoment).
    float PlaySecondsToPress() const;
    void DisplayNextBoard();
    void StartPreparation();
    void OnCardsPrepared();
    void JudgeSelection();
    void CorrectTurn();
    void WrongTurn();
    void TurnUnmatchedCardsDown();
    void EndRound();
    void CreatePacket();
    void RewardPlayer();

    const DisplaySettings* _displaySettings = nullptr;
    Handle<GridGenerator> _gridGenerator;
    Handle<CardSpawner> _cardSpawner;
    Handle<TurnsCounter> _turnsCounter;
    Handle<Stopwatch> _stopwatch;
    Handle<MatchingLevelSelector> _matchingLevelSelector;
    Handle<Countdown> _preparationCountdown;
    NotificationMessage* _tutorialMessage = nullptr;
    std::vector<CardObjectPool*> _cardObjectPools;

    CardObjectPool* _currentCardObjectPool = nullptr;
    int _numOfCardsToMatch = 2;
    glm::ivec2 _targetGridSize{0, 0};
    bool _roundPrepared = false;
    eRoundState _state = eRoundState::Idle;
    CardList _canClickRevealedCards;

    // What the record measures beyond the turns.
    std::int32_t _roundSeed = 0;
    std::vector<MatchingCell> _layout;
    ResponseClock _memorizeClock;
    ResponseClock _playClock;
    bool _memorizeSkipped = false;
    float _memorizeSeconds = 0.0f;
    FrameLengths _frameLengths;
    // The open turn's first card and the time of its press.
    std::string _firstCard;
    float _firstPressTime = 0.0f;
};
