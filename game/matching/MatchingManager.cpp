#include "MatchingManager.h"

#include "CardObjectPool.h"
#include "CardSpawner.h"
#include "GridGenerator.h"
#include "MatchingLevel.h"
#include "MatchingLevelSelector.h"
#include "TurnsCounter.h"

#include "game/common/ArrayUtils.h"
#include "game/common/DebugUtils.h"
#include "game/common/DelayUtils.h"
#include "game/displays/Countdown.h"
#include "game/displays/Stopwatch.h"
#include "game/profile/DataManager.h"
#include "game/profile/GameData.h"
#include "game/research/PacketData.h"
#include "game/screens/NotificationManager.h"
#include "game/taskassets/DisplaySettings.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"

#include <cmath>

void MatchingManager::SetParts(const Parts& inParts)
{
    _displaySettings = inParts.Settings;
    _gridGenerator = inParts.Grid;
    _cardSpawner = inParts.Spawner;
    _turnsCounter = inParts.Turns;
    _stopwatch = inParts.PlayStopwatch;
    _matchingLevelSelector = inParts.LevelSelector;
    _preparationCountdown = inParts.PreparationCountdown;
    _tutorialMessage = inParts.TutorialMessage;
    _cardObjectPools = inParts.CardObjectPools;
}

void MatchingManager::Awake()
{
    DebugUtils::CheckAssign(_gridGenerator, "_gridGenerator");
    DebugUtils::CheckAssign(_cardSpawner, "_cardSpawner");
    DebugUtils::CheckAssign(_turnsCounter, "_turnsCounter");
    DebugUtils::CheckAssign(_stopwatch, "_stopwatch");
    DebugUtils::CheckAssign(_displaySettings, "_displaySettings");
    DebugUtils::CheckAssign(_matchingLevelSelector, "_matchingLevelSelector");
    DebugUtils::CheckAssign(_preparationCountdown, "_preparationCountdown");
}

void MatchingManager::Start()
{
    Card::OnCardFlipped.AddListener(this, &MatchingManager::JudgeSelection);
    if (_cardSpawner)
    {
        _cardSpawner->OnCardsFinishedFading.AddListener(this, &MatchingManager::StartPreparation);
    }
}

void MatchingManager::Update()
{
    if (_state != eRoundState::Idle && _state != eRoundState::Tutorial && _state != eRoundState::Finished)
    {
        _frameLengths.Add(Time::UnscaledDeltaTime());
    }
}

float MatchingManager::PlaySecondsToPress() const
{
    return static_cast<float>(
        _playClock.SecondsTo(_playClock.DecidingMoment(Input::LastPressTime())).value_or(0.0));
}

void MatchingManager::OnDestroy()
{
    Card::OnCardFlipped.RemoveListener(this, &MatchingManager::JudgeSelection);
    if (_cardSpawner)
    {
        _cardSpawner->OnCardsFinishedFading.RemoveListener(this, &MatchingManager::StartPreparation);
    }
    // The tutorial message is a shared asset that outlives this scene.
    if (_tutorialMessage != nullptr)
    {
        _tutorialMessage->OnDismissed = nullptr;
    }
}

CardList MatchingManager::AllCards() const
{
    return _cardSpawner ? _cardSpawner->SpawnedCards() : CardList{};
}

void MatchingManager::SetTargetGridSize(glm::ivec2 inTargetGridSize, int inNumOfCardsToMatch)
{
    _targetGridSize = inTargetGridSize;
    _numOfCardsToMatch = inNumOfCardsToMatch;
}

void MatchingManager::ResetRound()
{
    // Wrong-turn delays and a turn-down of the round left behind must not touch the next board.
    StopAllRoutines();
    _roundPrepared = false;
    _state = eRoundState::Idle;
    if (_turnsCounter)
    {
        _turnsCounter->ResetNumOfTurns();
    }
    if (_preparationCountdown)
    {
        _preparationCountdown->StopCountdown();
    }
}

void MatchingManager::StartMatching()
{
    OnMatchingStarted.Invoke();
    ResetRound();
    if (_stopwatch)
    {
        _stopwatch->ResetTimer();
    }
    _state = eRoundState::Tutorial;
    if (_tutorialMessage == nullptr)
    {
        DisplayNextBoard();
        return;
    }
    const Handle<MatchingManager> self(this);
    _tutorialMessage->OnDismissed = [self]
    {
        if (self)
        {
            self->DisplayNextBoard();
        }
    };
    if (NotificationManager* notifications = NotificationManager::Instance())
    {
        notifications->EnqueueMessage(_tutorialMessage, true, false);
        return;
    }
    // Without a message lane the tutorial cannot be shown or dismissed; the board must still come.
    Log::Warning("No notification manager for the matching tutorial; the board is shown at once");
    DisplayNextBoard();
}

void MatchingManager::DisplayNextBoard()
{
    // A tutorial dismissed after the player left the round shows no board.
    if (_state != eRoundState::Tutorial || !_gridGenerator || !_cardSpawner)
    {
        return;
    }
    if (_cardObjectPools.empty())
    {
        Log::Error("No card object pools to make a board from!");
        return;
    }
    // Every draw of the board, the first theme's too, comes from the round's own seed, so its record replays
    // it.
    _roundSeed = Random::BeginRound();
    const bool randomize = _displaySettings != nullptr && _displaySettings->RandomizeFirstCardPool;
    _currentCardObjectPool =
        ArrayUtils::GetNextElementLoop(_cardObjectPools, _currentCardObjectPool, randomize);

    _gridGenerator->SetUpGrid(_targetGridSize);
    const int cells = _gridGenerator->GetGridSize();
    const int perGroup = _numOfCardsToMatch;
    if (perGroup > 0)
    {
        _currentCardObjectPool->Initialize(perGroup, cells / perGroup, cells % perGroup);
    }
    _state = eRoundState::FadingIn;
    _frameLengths.Clear();
    _memorizeClock.Stop();
    _playClock.Stop();
    _cardSpawner->ClearField();
    _cardSpawner->SpawnCards(*_currentCardObjectPool);
    _layout.clear();
    for (const Handle<Card>& card : AllCards())
    {
        if (card)
        {
            _layout.push_back({card->GetGridIndexInText(), card->CardID() < 0 ? std::string() : card->CardObject()});
        }
    }
    CardUtils::RevealAll(AllCards(), true, false, true);
    CardUtils::SetCanClick(AllCards(), false);
}

void MatchingManager::StartPreparation()
{
    if (_state != eRoundState::FadingIn)
    {
        return;
    }
    _state = eRoundState::Preparation;
    _memorizeClock.StartAtNextDrawnFrame();
    const MatchingLevel* level =
        _matchingLevelSelector ? _matchingLevelSelector->CurrentMatchingLevel() : nullptr;
    if (_preparationCountdown)
    {
        _preparationCountdown->StartCountdown(level != nullptr ? level->PreparationDuration : 0.0f);
    }
}

void MatchingManager::PrepareCards()
{
    if (_state != eRoundState::Preparation)
    {
        return;
    }
    _state = eRoundState::TurningDown;
    // Time left on the countdown means the participant skipped the rest, with the press that confirmed it.
    _memorizeSkipped = _preparationCountdown && _preparationCountdown->RemainingTime() > 0.0f;
    const double memorizeEnd =
        _memorizeSkipped ? _memorizeClock.DecidingMoment(Input::LastPressTime()) : Time::Now();
    _memorizeSeconds = static_cast<float>(_memorizeClock.SecondsTo(memorizeEnd).value_or(0.0));
    if (_preparationCountdown)
    {
        _preparationCountdown->StopCountdown();
    }
    const float perCard = _cardSpawner ? _cardSpawner->GetPerCardFadeDuration() : 0.0f;
    StartRoutine(CardUtils::RevealCardsOneByOne(AllCards(), false, perCard, [this] { OnCardsPrepared(); }));
}

void MatchingManager::OnCardsPrepared()
{
    CardUtils::SetCanClick(AllCards(), true);
    _roundPrepared = true;
    _state = eRoundState::Play;
    _playClock.StartAtNextDrawnFrame();
    _firstCard.clear();
    if (_stopwatch)
    {
        _stopwatch->StartTimer();
    }
    OnAllCardsPrepared.Invoke();
}

void MatchingManager::JudgeSelection()
{
    _canClickRevealedCards = CardUtils::GetAllCanClickRevealedCards(AllCards());
    if (!_roundPrepared || _state != eRoundState::Play)
    {
        return;
    }
    if (_canClickRevealedCards.size() == 1 && CardUtils::SelectedEmptyCard(_canClickRevealedCards))
    {
        // The empty card alone is a wrong turn of its own, with nothing to record.
        WrongTurn();
        return;
    }
    if (_canClickRevealedCards.size() < 2)
    {
        // A turn opened (or closed again by pressing its card once more).
        _firstCard = _canClickRevealedCards.empty() || !_canClickRevealedCards.front()
                         ? std::string()
                         : _canClickRevealedCards.front()->GetGridIndexInText();
        _firstPressTime = PlaySecondsToPress();
        return;
    }
    // A card and the empty card are one wrong turn, recorded like any other: AllCardsHaveSameID is false
    // for a selection holding the empty card.
    const bool match = CardUtils::AllCardsHaveSameID(_canClickRevealedCards);
    if (_turnsCounter)
    {
        _turnsCounter->AddMatchingTurn(_canClickRevealedCards, match, PlaySecondsToPress(), _firstCard,
                                       _firstPressTime);
    }
    _firstCard.clear();
    if (match)
    {
        CorrectTurn();
    }
    else
    {
        WrongTurn();
    }
}

void MatchingManager::CorrectTurn()
{
    CardUtils::SetCanClick(_canClickRevealedCards, false);
    CardUtils::SetMatched(_canClickRevealedCards);
    if (_turnsCounter)
    {
        _turnsCounter->IncrementNumOfTurns();
    }
    _canClickRevealedCards = CardUtils::GetAllCanClickRevealedCards(AllCards());
    const glm::ivec2 dimensions = _gridGenerator ? _gridGenerator->GridDimensions() : glm::ivec2(0);
    const auto done = CardUtils::GetAllRevealedNonClickableCards(AllCards(), true).size();
    if (done >= static_cast<std::size_t>(dimensions.x * dimensions.y))
    {
        EndRound();
    }
    else
    {
        OnCardsPaired.Invoke();
    }
}

void MatchingManager::WrongTurn()
{
    OnWrongCardsPaired.Invoke();
    if (_turnsCounter)
    {
        _turnsCounter->IncrementNumOfTurns();
    }
    const CardList unmatched = CardUtils::GetAllUnmatchedCards(AllCards());
    for (const Handle<Card>& card : unmatched)
    {
        // Face down in the judge's eyes at once; the two cards stay visibly up until the delay ends.
        card->SetIsRevealed(false, false);
        card->SetCanClick(true);
    }
    const float delay =
        _displaySettings != nullptr ? _displaySettings->DelayBeforeFlippingBackOnWrongMatch : 0.0f;
    StartRoutine(DelayUtils::DelayedAction([this] { TurnUnmatchedCardsDown(); }, delay, false));
}

void MatchingManager::TurnUnmatchedCardsDown()
{
    if (_state != eRoundState::Play)
    {
        return;
    }
    for (const Handle<Card>& card : CardUtils::GetAllUnmatchedCards(AllCards()))
    {
        card->Reveal(false, false);
        card->SetCanClick(true);
    }
}

void MatchingManager::EndRound()
{
    // A won board takes no more presses: its record is written, and the count on the score screen stays.
    CardUtils::SetCanClick(AllCards(), false);
    _state = eRoundState::Finished;
    // The record and all the progress it earns are saved as one change: after a crash both are there or
    // neither.
    DataManager::SaveTogether(
        [this]
        {
            CreatePacket();
            RewardPlayer();
        });
    if (_stopwatch)
    {
        _stopwatch->ResetTimer();
    }
    OnAllCardsPaired.Invoke();
}

void MatchingManager::CreatePacket()
{
    std::vector<MatchingTurn> turns = _turnsCounter ? _turnsCounter->Turns() : std::vector<MatchingTurn>{};
    const std::string gridSize = std::to_string(_targetGridSize.x) + "x" + std::to_string(_targetGridSize.y);
    if (_stopwatch)
    {
        _stopwatch->StopTimer();
    }
    // The round lasts from the first drawn frame of play to the press that found the last pair.
    MatchingRound round;
    round.DecidedAt = _playClock.DecidingMoment(Input::LastPressTime());
    const float timeSpent = static_cast<float>(_playClock.SecondsTo(round.DecidedAt).value_or(0.0));
    round.Seed = _roundSeed;
    round.Layout = _layout;
    round.MemorizeSkipped = _memorizeSkipped;
    round.MemorizeSeconds = _memorizeSeconds;
    round.FrameSeconds = _frameLengths.Median();
    const float accuracy = _turnsCounter ? _turnsCounter->GetMatchingAccuracy() : 0.0f;
    const int numOfTurns = _turnsCounter ? _turnsCounter->NumOfTurns() : 0;
    PacketData::CreatePacket(gridSize, timeSpent, accuracy, numOfTurns, _numOfCardsToMatch, std::move(turns),
                             _currentCardObjectPool != nullptr ? _currentCardObjectPool->Theme()
                                                               : std::string(),
                             round);
    GameData::AddMatchingAccuracy(accuracy);
    GameData::AddMatchingTiming(timeSpent);
}

void MatchingManager::RewardPlayer()
{
    const float accuracy = _turnsCounter ? _turnsCounter->GetMatchingAccuracy() : 0.0f;
    const glm::ivec2 dimensions = _gridGenerator ? _gridGenerator->GridDimensions() : glm::ivec2(0);
    const int experience = dimensions.x * dimensions.y * 10;
    // A round without records has no accuracy (NaN) and earns no diamonds.
    const int diamonds =
        std::isnan(accuracy) ? 0 : static_cast<int>(static_cast<float>(experience) * accuracy);
    GameData::IncreaseXP(experience);
    GameData::AddMoney(diamonds);
    GameData::SetMoneyToAdd(diamonds);
    GameData::RefreshAllScores();
}
