/*
 * Plays rounds of the matching game through card presses and checks the records, rewards, sounds
 * and card states that result. The parameterised test keeps its own list of expected turns while
 * it plays a board to the end, then compares it with the packet the won round leaves behind. The
 * other tests each take one rule, such as pauses, press times, replay from a seed, the empty card,
 * overlapping delays or presses after the win. StartRound comes before the presses. Turns can be
 * read from the board's turn counter during play, and the packet is read once the board is won.
 */
#include "MatchingFixture.h"

#include "game/matching/CardObjectPool.h"
#include "game/research/PacketData.h"

#include <cmath>
#include <vector>

namespace
{
// The test's own note of one turn, built without reading the record. JudgedAt is in seconds from
// the start of play, the same scale as the record's Timing.
struct ExpectedTurn
{
    std::string Selection;
    bool Match = false;
    double JudgedAt = 0.0;
};

// TryEmptyCard needs a board with an odd number of cells, such as 3x3: the test presses the empty
// card without checking again that there is one.
struct PlayedBoard
{
    glm::ivec2 Size;
    // Wrong pairs of two picture cards tried before the board's first pairs.
    int WrongPairs = 0;
    // With an empty card: a card then the empty card, and the empty card alone.
    bool TryEmptyCard = false;
};

class MatchingRoundTable : public MatchingTest, public ::testing::WithParamInterface<PlayedBoard>
{
protected:
    // The position in the order of Cards(), or -1 for a card that is not on the board.
    int SpawnIndex(const Card* inCard) const
    {
        const CardList cards = Cards();
        for (std::size_t i = 0; i < cards.size(); ++i)
        {
            if (cards[i].Get() == inCard)
            {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // The record names the card that spawned earlier first, whatever the order of the presses:
    // pressing index 5 and then index 2 gives the text of card 2, a comma, and the text of card 5.
    std::string SelectionOf(const Card* inFirst, const Card* inSecond) const
    {
        const bool inOrder = SpawnIndex(inFirst) < SpawnIndex(inSecond);
        const Card* upper = inOrder ? inFirst : inSecond;
        const Card* lower = inOrder ? inSecond : inFirst;
        return upper->GetGridIndexInText() + ", " + lower->GetGridIndexInText();
    }

    // Presses two cards one after the other and notes the turn the record must hold.
    void Turn(Card* inFirst, Card* inSecond, bool inMatch)
    {
        Press(*inFirst);
        // The test's listener on OnCardFlipped sets _judgedAt at each flip, so this press
        // overwrites the time of the first one. Without that listener the noted time would be
        // stale.
        Press(*inSecond);
        // The judging happened in the first frame of the second press.
        _expected.push_back({SelectionOf(inFirst, inSecond), inMatch, _judgedAt - _playStart});
    }

    // Long enough for the cards of a wrong turn to be face down again before the next press.
    void WaitForTurnBack() { RunFor(1.2f); }

    std::vector<ExpectedTurn> _expected;
    // This and _judgedAt are both readings of Time::TimeSinceStart, so their difference is play
    // time.
    double _playStart = 0.0;
    double _judgedAt = 0.0;
};

TEST_P(MatchingRoundTable, EveryTurnOfAWonBoardIsRecordedInOrderWithItsPlayTime)
{
    const PlayedBoard board = GetParam();
    StartRound(board.Size.x, board.Size.y);
    _playStart = Time::TimeSinceStart();
    // The time of the frame in which a press lands, where its card is judged.
    const ListenerToken judged =
        Card::OnCardFlipped.AddListener([this] { _judgedAt = Time::TimeSinceStart(); });

    const int cells = board.Size.x * board.Size.y;
    int turns = 0;
    std::vector<Card*> pictures;
    Card* empty = nullptr;
    // The conditional picks the place to assign to. For the empty card that is the variable, and
    // for another card it is the slot emplace_back has just added, which receives the same pointer
    // again. Only the chosen branch runs, so the empty card does not enter pictures.
    for (const auto& card : Cards())
    {
        (card->CardID() == CardObjectPool::EMPTY_OBJECT_ID ? empty : pictures.emplace_back(card.Get())) =
            card.Get();
    }
    // Pairs fill an even number of cells, so an odd board has one card left over: 3x3 has 8
    // pictures and the empty card, while 2x2 and 4x4 have none.
    ASSERT_EQ(empty != nullptr, cells % 2 == 1);

    for (int wrong = 0; wrong < board.WrongPairs; ++wrong)
    {
        Card* first = pictures[static_cast<std::size_t>(wrong)];
        // Pairs the card with the last picture or, if that is its partner, with the one before it.
        // A card has one partner, so the fallback cannot match.
        Card* other = pictures.back() == PartnerOf(*first) ? pictures[pictures.size() - 2] : pictures.back();
        Turn(first, other, false);
        ++turns;
        WaitForTurnBack();
    }
    if (board.TryEmptyCard)
    {
        Turn(pictures.front(), empty, false);
        ++turns;
        WaitForTurnBack();
        // Pressed alone, the empty card counts as a turn but leaves no record, so turns goes up
        // and _expected does not.
        Press(*empty);
        ++turns;
        WaitForTurnBack();
    }
    for (Card* card : pictures)
    {
        // A card already matched as the partner of an earlier one is passed over, so each pair is
        // played once.
        if (!card->IsMatched())
        {
            Turn(card, PartnerOf(*card), true);
            ++turns;
            RunFor(0.3f);
        }
    }
    // The event is static and the listener holds this test object, so it must go before the test
    // ends.
    Card::OnCardFlipped.RemoveListener(judged);
    ASSERT_EQ(Manager().RoundState(), MatchingManager::eRoundState::Finished);

    const std::vector<MatchingPacket> packets = PacketData::GetUnsentMatchingPacket(false);
    ASSERT_EQ(packets.size(), 1u);
    const MatchingPacket& packet = packets.front();
    ASSERT_EQ(packet.Turns.size(), _expected.size());
    int correct = 0;
    for (std::size_t i = 0; i < _expected.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(packet.Turns[i].Selection, _expected[i].Selection);
        EXPECT_EQ(packet.Turns[i].Match, _expected[i].Match);
        // Allows one frame between the test's clock and the record's, with a little room for
        // rounding.
        EXPECT_NEAR(packet.Turns[i].Timing, _expected[i].JudgedAt, FRAME * 1.01);
        if (i > 0)
        {
            EXPECT_GE(packet.Turns[i].Timing, packet.Turns[i - 1].Timing);
        }
        correct += _expected[i].Match ? 1 : 0;
    }
    // Divides by the recorded turns, not the counted ones. The 3x3 board counts 7 turns (one wrong
    // pair, one with the empty card, the empty card alone, four pairs) but records 6, so its
    // accuracy is 4/6.
    const float accuracy = static_cast<float>(correct) / static_cast<float>(_expected.size());
    EXPECT_EQ(packet.NumOfTurns, turns);
    EXPECT_FLOAT_EQ(packet.Accuracy, accuracy);
    EXPECT_EQ(packet.GridSize, std::to_string(board.Size.x) + "x" + std::to_string(board.Size.y));
    EXPECT_EQ(packet.NumOfCardsToMatch, 2);
    EXPECT_EQ(packet.Theme, Manager().CurrentCardObjectPool()->Theme());
    // _judgedAt still holds the press that closed the last pair, so the 0.3 seconds run after it
    // must not be in the time spent.
    EXPECT_NEAR(packet.TimeSpent, _judgedAt - _playStart, FRAME * 1.01);
    EXPECT_EQ(GameData::CurrentData.XP, cells * 10);
    // The product is cut to a whole number. On 2x2, two correct of three recorded turns give 40 *
    // 2/3, about 26.7, which pays 26.
    EXPECT_EQ(GameData::CurrentData.Money, static_cast<int>(static_cast<float>(cells * 10) * accuracy));
    EXPECT_EQ(GameData::CurrentData.MatchingAccuracies, std::vector<float>{accuracy});
}

INSTANTIATE_TEST_SUITE_P(Boards, MatchingRoundTable,
                         ::testing::Values(PlayedBoard{{2, 2}, 1, false}, PlayedBoard{{3, 3}, 1, true},
                                           PlayedBoard{{4, 4}, 2, false}),
                         [](const auto& inInfo) {
                             // Test names within a suite must be unique, so a second board of the
                             // same size would need more than its size in the name.
                             return std::to_string(inInfo.param.Size.x) + "x" +
                                    std::to_string(inInfo.param.Size.y);
                         });

TEST_F(MatchingTest, AFourByFourBoardWithEightCorrectOfTenRecordsPays160ExperienceAnd128Diamonds)
{
    // The reward reads the grid and the records only.
    StartRound(4, 4);
    std::vector<Card*> pictures;
    for (const auto& card : Cards())
    {
        pictures.push_back(card.Get());
    }
    for (int wrong = 0; wrong < 2; ++wrong)
    {
        // Cards 0 and 1 are each tried with card 10, or with card 11 when card 10 is the partner,
        // so both turns are wrong.
        Card* first = pictures[static_cast<std::size_t>(wrong)];
        Press(*first);
        Press(*(PartnerOf(*first) == pictures[10] ? pictures[11] : pictures[10]));
        RunFor(1.2f);
    }
    for (Card* card : pictures)
    {
        if (!card->IsMatched())
        {
            Press(*card);
            Press(*PartnerOf(*card));
        }
    }
    // Two wrong turns and the eight pairs of 16 cards.
    EXPECT_EQ(Board().Turns->Turns().size(), 10u);
    EXPECT_EQ(GameData::CurrentData.XP, 160);
    // 16 cells give 160, and 8 correct of 10 leave 128 of it.
    EXPECT_EQ(GameData::CurrentData.Money, 128);
    EXPECT_EQ(GameData::CurrentData.MoneyToAdd, 128);
}

TEST_F(MatchingTest, APauseStopsThePlayTimeAndPressesWhileItLasts)
{
    StartRound(2, 2);
    Card* first = Cards()[0].Get();
    Card* partner = PartnerOf(*first);
    RunFor(0.5f);
    Press(*first);
    Time::SetTimeScale(0.0f);
    RunFor(3.0f);
    // With the time scale at zero the press must be ignored. If it were taken, the pair would be
    // complete before play resumes.
    Press(*partner);
    EXPECT_FALSE(partner->IsRevealed());
    Time::SetTimeScale(1.0f);
    Press(*partner);
    ASSERT_EQ(Board().Turns->Turns().size(), 1u);
    // Half a second of play plus room for the frames of the presses. Counting the pause would put
    // the time above 3.5 seconds.
    EXPECT_LT(Board().Turns->Turns()[0].Timing, 0.5f + 6.0f * FRAME);
}

TEST_F(MatchingTest, ATurnRecordsItsFirstCardAndBothPressesFromTheFirstDrawnFrameOfPlay)
{
    StartRound(2, 2);
    // StartRound stops after the frame in which play began, which is the frame first drawn for it.
    const double playDrawnAt = Time::UnscaledTimeSinceStart();
    Card* first = Cards()[0].Get();
    Card* partner = PartnerOf(*first);
    // A card that belongs to the other pair: index 1, or index 2 when index 1 is the partner.
    Card* other = Cards()[1].Get() == partner ? Cards()[2].Get() : Cards()[1].Get();
    // Does the press by hand to read the clock between the frame of the pointer going down and the
    // frame of its release. The unscaled clock is used because the stall below must count in full.
    const auto press = [this, playDrawnAt](Card* inCard)
    {
        const glm::vec3 screen =
            Board().BoardCamera->WorldToScreenPoint(inCard->GetGameObject().WorldPosition());
        Input::InjectPointerDown({screen.x, screen.y});
        Frame();
        const double at = Time::UnscaledTimeSinceStart() - playDrawnAt;
        Input::InjectPointerUp({screen.x, screen.y});
        Frame();
        return at;
    };
    RunFor(0.4f);
    const double wrongFirst = press(first);
    // A stall longer than the engine's clip of a frame is counted whole.
    HeadlessDriver::Step(0.5f);
    const double wrongSecond = press(other);
    RunFor(1.2f);
    // The partner is pressed first although it spawned later, so FirstCard can be right only if it
    // follows the order of the presses and not the spawn order that Selection uses.
    const double rightFirst = press(partner);
    RunFor(0.3f);
    const double rightSecond = press(first);
    RunFor(0.3f);
    // The third turn closes the last pair and wins the board, which makes the packet available.
    press(other);
    press(PartnerOf(*other));

    const std::vector<MatchingPacket> packets = PacketData::GetUnsentMatchingPacket(false);
    ASSERT_EQ(packets.size(), 1u) << "the board is won";
    const MatchingPacket& packet = packets.front();
    ASSERT_EQ(packet.Turns.size(), 3u);
    const struct
    {
        const Card* First;
        double FirstAt;
        double SecondAt;
    } expected[] = {{first, wrongFirst, wrongSecond}, {partner, rightFirst, rightSecond}};
    // Covers the first two turns. The third one's press times were not kept, and it serves only
    // for the time spent.
    for (std::size_t i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        const MatchingTurn& turn = packet.Turns[i];
        EXPECT_EQ(turn.FirstCard, expected[i].First->GetGridIndexInText());
        EXPECT_NEAR(turn.FirstPressTime, expected[i].FirstAt, 0.001);
        EXPECT_NEAR(turn.SecondPressTime, expected[i].SecondAt, 0.001);
        EXPECT_FLOAT_EQ(turn.Timing, turn.SecondPressTime);
    }
    EXPECT_FLOAT_EQ(packet.TimeSpent, packet.Turns[2].SecondPressTime) << "to the press of the last pair";
    EXPECT_EQ(packet.MemorizeSkipped, false);
    EXPECT_NEAR(packet.MemorizeSeconds, 3.0f, 2.0f * FRAME) << "the 2x2 level's preparation time";
    ASSERT_TRUE(packet.Layout.has_value());
    ASSERT_EQ(packet.Layout->size(), 4u);
    for (const auto& card : Cards())
    {
        const MatchingCell cell{card->GetGridIndexInText(), card->CardObject()};
        // Looks each card up by cell and object together, so the order of the layout does not
        // matter here.
        EXPECT_NE(std::find(packet.Layout->begin(), packet.Layout->end(), cell), packet.Layout->end())
            << cell.Cell;
    }
    // Still the normal frame length, although one step of this round lasted half a second.
    EXPECT_NEAR(packet.FrameSeconds, FRAME, 1e-6);
}

TEST_F(MatchingTest, ABoardReplaysFromTheSeedOfItsRecord)
{
    Random::Seed(11);
    StartRound(3, 2);
    const std::vector<Card*> cards = [this]
    {
        std::vector<Card*> all;
        for (const auto& card : Cards())
        {
            all.push_back(card.Get());
        }
        return all;
    }();
    for (Card* card : cards)
    {
        if (!card->IsMatched())
        {
            Press(*card);
            Press(*PartnerOf(*card));
        }
    }
    // A copy, so the record stays usable after the scene that made it is replaced.
    const MatchingPacket played = PacketData::GetUnsentMatchingPacket(false).at(0);
    ASSERT_TRUE(played.Seed.has_value());
    ASSERT_TRUE(played.Layout.has_value());

    // Another start of the game, whose session would draw another board, told to replay the record's round.
    Engine::SwitchScene(std::make_unique<Scene>("Replay"));
    BuildRound();
    Frame();
    Random::Seed(12345);
    // Comes after the new session seed and before StartRound, as it applies to the next round
    // started. The different session seed means a matching board must come from the replay.
    Random::ReplayNextRound(*played.Seed);
    StartRound(3, 2);
    std::vector<MatchingCell> replayed;
    for (const auto& card : Cards())
    {
        replayed.push_back({card->GetGridIndexInText(), card->CardObject()});
    }
    EXPECT_EQ(Manager().CurrentCardObjectPool()->Theme(), played.Theme);
    // Compares in order, so the layout must list the cells in spawn order as well as hold the same
    // objects.
    EXPECT_EQ(replayed, *played.Layout);
}

TEST_F(MatchingTest, AWrongTurnSoundsItsToneAndNoFlipForItsSecondCard)
{
    StartRound(3, 2);
    Card* first = Cards()[0].Get();
    Card* other = Cards()[1].Get() == PartnerOf(*first) ? Cards()[2].Get() : Cards()[1].Get();
    Press(*first);
    const AudioSource* firstSound = first->GetGameObject().GetComponent<AudioSource>();
    EXPECT_TRUE(firstSound->IsPlaying());
    // The pitch depends on the card's place among the cells, and 3x2 has 6.
    EXPECT_FLOAT_EQ(firstSound->Pitch, Card::FlipPitch(first->GridIndex(), 6));
    Press(*other);
    EXPECT_FALSE(other->GetGameObject().GetComponent<AudioSource>()->IsPlaying());
    // The tone plays from an object of its own in the scene, not from either card's audio source.
    EXPECT_TRUE(FindByName(TheScene(), "Wrong Turn Sound")->GetComponent<AudioSource>()->IsPlaying());
}

TEST_F(MatchingTest, PressingTheSameCardTwiceClosesTheTurnWithoutARecord)
{
    StartRound(2, 2);
    Card* card = Cards()[0].Get();
    Press(*card);
    EXPECT_TRUE(card->IsRevealed());
    Press(*card);
    EXPECT_FALSE(card->IsRevealed());
    EXPECT_TRUE(Board().Turns->Turns().empty());
    // Unlike the empty card pressed alone, taking a card back does not count as a turn either.
    EXPECT_EQ(Board().Turns->NumOfTurns(), 0);
}

TEST_F(MatchingTest, TheEmptyCardAloneIsAWrongTurnWithoutARecordAndTurnsBackAfterTheDelay)
{
    StartRound(3, 3);
    int wrong = 0;
    const ListenerToken token = Manager().OnWrongCardsPaired.AddListener([&wrong] { ++wrong; });
    Card* empty = nullptr;
    for (const auto& card : Cards())
    {
        empty = card->CardID() == CardObjectPool::EMPTY_OBJECT_ID ? card.Get() : empty;
    }
    ASSERT_NE(empty, nullptr);
    Press(*empty);
    EXPECT_EQ(wrong, 1);
    // The counter and the list of records are separate: this turn raises the first and adds
    // nothing to the second.
    EXPECT_EQ(Board().Turns->NumOfTurns(), 1);
    EXPECT_TRUE(Board().Turns->Turns().empty());
    EXPECT_TRUE(empty->CanClick());
    Manager().OnWrongCardsPaired.RemoveListener(token);
}

TEST_F(MatchingTest, ACardThenTheEmptyCardIsOneWrongTurnRecordedWithBothCards)
{
    StartRound(3, 3);
    Card* empty = nullptr;
    Card* picture = nullptr;
    for (const auto& card : Cards())
    {
        (card->CardID() == CardObjectPool::EMPTY_OBJECT_ID ? empty : picture) = card.Get();
    }
    Press(*picture);
    Press(*empty);
    ASSERT_EQ(Board().Turns->Turns().size(), 1u);
    EXPECT_FALSE(Board().Turns->Turns()[0].Match);
    // Searches for each card's text, since their order in the selection follows the spawn order
    // and is not fixed here.
    EXPECT_NE(Board().Turns->Turns()[0].Selection.find(empty->GetGridIndexInText()), std::string::npos);
    EXPECT_NE(Board().Turns->Turns()[0].Selection.find(picture->GetGridIndexInText()), std::string::npos);
    EXPECT_EQ(Board().Turns->NumOfTurns(), 1);
}

TEST_F(MatchingTest, CardsPressedDuringTheWrongTurnDelayAreTurnedDownWithTheRestWhenEachDelayEnds)
{
    StartRound(4, 4);
    const CardList cards = Cards();
    // Takes the first card with another id that is still face down, which leaves out the cards the
    // earlier wrong turn has revealed. The cast on the null result gives both returns the same
    // type, as the lambda's deduced return type requires.
    auto wrongPartnerOf = [this, &cards](Card* inCard)
    {
        for (const auto& card : cards)
        {
            if (card.Get() != inCard && card->CardID() != inCard->CardID() && !card->IsRevealed())
            {
                return card.Get();
            }
        }
        return static_cast<Card*>(nullptr);
    };
    Card* a = cards[0].Get();
    Press(*a);
    Press(*wrongPartnerOf(a));
    RunFor(0.4f);
    // A second wrong turn inside the first one's delay: two delays pending.
    Card* c = cards[5].Get();
    Press(*c);
    Press(*wrongPartnerOf(c));
    // The wrong partners are found near the start of the list, so index 9 is still untouched and
    // its press opens a third turn.
    Card* d = cards[9].Get();
    Press(*d);
    EXPECT_TRUE(d->IsRevealed());
    // The first wrong turn is now a little over 1.2 seconds old and the second about 0.8.
    RunFor(0.8f);
    // The first delay has ended and turned every unmatched card down, the one pressed meanwhile too.
    EXPECT_FALSE(d->IsRevealed());
    EXPECT_EQ(Board().Turns->Turns().size(), 2u);
    RunFor(1.0f);
    for (const auto& card : cards)
    {
        EXPECT_FALSE(card->IsRevealed());
        EXPECT_TRUE(card->CanClick());
    }
    // The card pressed alone was turned down by the delay, which neither counts nor records a turn
    // for it.
    EXPECT_EQ(Board().Turns->NumOfTurns(), 2);
}

TEST_F(MatchingTest, AWonBoardTakesNoMorePressesNotEvenOnItsEmptyCard)
{
    StartRound(3, 3);
    Card* empty = nullptr;
    for (const auto& card : Cards())
    {
        if (card->CardID() == CardObjectPool::EMPTY_OBJECT_ID)
        {
            empty = card.Get();
        }
        else if (!card->IsMatched())
        {
            Press(*card);
            Press(*PartnerOf(*card));
        }
    }
    ASSERT_EQ(Manager().RoundState(), MatchingManager::eRoundState::Finished);
    // In a running round a press on the empty card raises this counter, so an unchanged value and
    // text show that the presses below had no effect.
    const int turns = Board().Turns->NumOfTurns();
    const std::string shown = Board().Turns->Text()->Text();
    Press(*empty);
    // Outlasts the delay of a wrong turn, so the second press is not refused merely because one is
    // pending.
    RunFor(1.5f);
    Press(*empty);
    EXPECT_EQ(Board().Turns->NumOfTurns(), turns);
    EXPECT_EQ(Board().Turns->Text()->Text(), shown);
    EXPECT_EQ(PacketData::GetUnsentMatchingPacket(false).size(), 1u);
}

TEST_F(MatchingTest, ASecondSkipAfterTheCountdownEndedDoesNotTurnABoardInPlay)
{
    StartRound(2, 2);
    Card* card = Cards()[0].Get();
    // The revealed card is the marker: if either call below turned the board again, it would be
    // face down at the end.
    Press(*card);
    Manager().PrepareCards();
    // Raises the event by hand, as though the countdown ended a second time during play.
    Board().PreparationCountdown->OnCountdownFinished().Invoke();
    RunFor(1.0f);
    EXPECT_TRUE(card->IsRevealed());
    EXPECT_EQ(Manager().RoundState(), MatchingManager::eRoundState::Play);
}

TEST_F(MatchingTest, WithAFixedSeedTheSameThemesAndBoardsComeOutOnEveryRun)
{
    // A run: the assets as shipped, a new scene and the seed, then three boards one after the other.
    auto run = [this]
    {
        // The old scene goes before the assets it refers to.
        Engine::SwitchScene(std::make_unique<Scene>("Run"));
        GameStartup::Start(SOLVENNE_ASSET_DIR);
        // Set again in each run before the round is built, so both runs draw from the same
        // starting point.
        Random::Seed(1234);
        BuildRound();
        Frame();
        std::vector<std::string> boards;
        for (int board = 0; board < 3; ++board)
        {
            StartRound(4, 3);
            // One string per board, the theme before the colon and the objects in spawn order
            // after it, so that comparing runs covers both.
            std::string layout = Manager().CurrentCardObjectPool()->Theme() + ":";
            for (const auto& card : Cards())
            {
                layout += card->CardObject() + ",";
            }
            boards.push_back(layout);
            Manager().ResetRound();
        }
        return boards;
    };
    const std::vector<std::string> first = run();
    const std::vector<std::string> second = run();
    EXPECT_EQ(first, second);
    // Compares only the parts before the colon. Two boards in a row have different themes, so the
    // equal runs above do not come from one fixed theme.
    EXPECT_NE(first[0].substr(0, first[0].find(':')), first[1].substr(0, first[1].find(':')));
}
} // namespace
