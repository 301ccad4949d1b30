/*
 * Checks the eviction rules of LruCache: a lookup refreshes an entry, inserting a key again
 * replaces its value, and a cost function changes what the capacity measures. The order of Insert
 * and Find calls decides which entry goes.
 */
#include "engine/render/LruCache.h"

#include <gtest/gtest.h>

#include <string>

TEST(LruCacheTest, DropsTheLeastRecentlyUsedEntryBeyondCapacity)
{
    LruCache<std::string, int> cache(2);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    ASSERT_NE(cache.Find("a"), nullptr); // "b" is now the oldest
    cache.Insert("c", 3);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Find("b"), nullptr);
    // Asserted before the pointer is dereferenced below.
    ASSERT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("c"), 3);
}

TEST(LruCacheTest, InsertingAnExistingKeyReplacesItsValue)
{
    LruCache<std::string, int> cache(2);
    cache.Insert("a", 1);
    cache.Insert("a", 5);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(*cache.Find("a"), 5);
}

TEST(LruCacheTest, ACostFunctionBoundsTheTotalCost)
{
    // With string length as the cost, the capacity of 10 bounds characters, not entries.
    LruCache<int, std::string> cache(10, [](const std::string& inValue) { return inValue.size(); });
    cache.Insert(1, "aaaa");
    cache.Insert(2, "bbbb");
    cache.Insert(3, "cccc"); // 12 > 10: the oldest goes
    EXPECT_EQ(cache.Find(1), nullptr);
    // Two strings of four characters remain: 4 + 4 = 8.
    EXPECT_EQ(cache.Used(), 8u);
    cache.Insert(4, std::string(20, 'x')); // over the capacity alone: kept, everything else goes
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_NE(cache.Find(4), nullptr);
}
