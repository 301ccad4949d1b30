/*
 * Checks in which order a session hands out word pools to a participant, and when it counts as
 * running and complete. The pools are loaded as assets from JSON text, and the tests set the
 * study's order and then draw lists from a session until it returns null. Fixed, balanced and
 * random orders are compared by the pools' IDs, so the words in them do not matter here.
 */
#include "game/memorylist/MemoryListSession.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Random.h"
#include "game/taskassets/Study.h"
#include "game/taskassets/WordPool.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace
{
// Six pools and a study of three lists whose order the test chooses.
class MemoryListSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssetStore::Clear();
        // The type must be registered before the text is loaded, since the JSON names its assets
        // by type.
        AssetStore::RegisterType<WordPool>();
        nlohmann::json pools = nlohmann::json::array();
        for (int i = 0; i < 6; ++i)
        {
            pools.push_back({{"id", "P" + std::to_string(i)}, {"Pool", "w" + std::to_string(i) + ", x"}});
        }
        AssetStore::LoadText("pools.json", nlohmann::json{{"WordPool", pools}}.dump());
        for (int i = 0; i < 6; ++i)
        {
            // The session works on pointers to the store's own pools, so they hold until the store
            // is cleared in TearDown.
            Pools.push_back(&AssetStore::Get<WordPool>("P" + std::to_string(i)));
        }
        TheStudy.ListCount = 3;
    }

    void TearDown() override { AssetStore::Clear(); }

    // Plays one new session to its end and returns the pool IDs in the order given. A new session
    // for each call means that two equal results come from the same input and not from leftover
    // state.
    std::vector<std::string> Order(const std::string& inParticipantID = "P-1")
    {
        MemoryListSession session;
        session.Begin(TheStudy, Pools, inParticipantID);
        std::vector<std::string> order;
        while (WordPool* pool = session.NextList())
        {
            order.push_back(pool->Id());
            // The index counts from 1 and already includes the list just handed out: it is 1 after
            // the first call.
            EXPECT_EQ(session.ListIndex(), static_cast<int>(order.size()));
        }
        EXPECT_TRUE(session.IsComplete());
        EXPECT_EQ(session.ListCount(), 3);
        return order;
    }

    std::vector<WordPool*> Pools;
    Study TheStudy;
};
} // namespace

TEST_F(MemoryListSessionTest, AFixedOrderTakesThePoolsInTheirOrder)
{
    TheStudy.ListOrder = Study::eListOrder::Fixed;
    EXPECT_EQ(Order(), (std::vector<std::string>{"P0", "P1", "P2"}));
}

TEST_F(MemoryListSessionTest, ABalancedOrderStartsWhereTheParticipantIdPointsAndSpreadsParticipants)
{
    TheStudy.ListOrder = Study::eListOrder::Balanced;
    std::set<std::string> firsts;
    for (int participant = 1; participant <= 60; ++participant)
    {
        const std::string id = "P-" + std::to_string(participant);
        const std::vector<std::string> order = Order(id);
        const int start = MemoryListSession::BalancedStart(id, 6);
        // The order is a run of neighbours that wraps at the end of the six pools: a start of 4
        // gives P4, P5, P0.
        EXPECT_EQ(order, (std::vector<std::string>{"P" + std::to_string(start),
                                                   "P" + std::to_string((start + 1) % 6),
                                                   "P" + std::to_string((start + 2) % 6)}));
        EXPECT_EQ(Order(id), order) << "the same participant always gets the same order";
        firsts.insert(order.front());
    }
    EXPECT_EQ(firsts.size(), 6u) << "every pool comes first for some participants";
    // FNV-1a, so that the same ID gives the same place on every platform.
    EXPECT_EQ(MemoryListSession::BalancedStart("", 6), static_cast<int>(2166136261u % 6u));
    // This hash is above the signed 32-bit range, so the remainder has to be taken unsigned:
    // 3826002220 % 7 = 5, while the same bits as a signed number would give -6.
    EXPECT_EQ(MemoryListSession::BalancedStart("a", 7), static_cast<int>(0xe40c292cu % 7u));
}

TEST_F(MemoryListSessionTest, ARandomOrderIsDrawnFromTheSeedWithoutRepeats)
{
    TheStudy.ListOrder = Study::eListOrder::Random;
    Random::SeedRound(11);
    const std::vector<std::string> order = Order();
    EXPECT_EQ(std::set<std::string>(order.begin(), order.end()).size(), 3u);
    // The first call has drawn from the generator, so it is seeded again before the comparison.
    Random::SeedRound(11);
    EXPECT_EQ(Order(), order);
    std::set<std::vector<std::string>> orders;
    for (int seed = 1; seed <= 40; ++seed)
    {
        Random::SeedRound(seed);
        orders.insert(Order());
    }
    // Three of six pools can be ordered in 6 x 5 x 4 = 120 ways. A mere rotation with a random
    // start would give 6 at most, so more than 10 shows that the places are drawn separately.
    EXPECT_GT(orders.size(), 10u);
}

TEST_F(MemoryListSessionTest, NoListBeyondTheLastAndNoSessionWithoutLists)
{
    MemoryListSession session;
    // Before Begin there is no list to give: the call returns null and does not start the session.
    EXPECT_EQ(session.NextList(), nullptr);
    EXPECT_FALSE(session.IsRunning());
    TheStudy.ListCount = 2;
    session.Begin(TheStudy, Pools, "P-1");
    EXPECT_NE(session.NextList(), nullptr);
    EXPECT_FALSE(session.IsComplete());
    EXPECT_NE(session.NextList(), nullptr);
    // Asking beyond the last list gives null and leaves the session complete. Starting over takes
    // a new Begin.
    EXPECT_EQ(session.NextList(), nullptr);
    EXPECT_TRUE(session.IsComplete());
    session.End();
    EXPECT_FALSE(session.IsRunning());
    EXPECT_EQ(session.ListIndex(), 0);
}
