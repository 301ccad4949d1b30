/*
 * Fixes the behaviour of AppOptions::Parse for accepted, absent and refused arguments. Parse takes
 * the arguments without the program's name and either returns filled options or throws
 * std::invalid_argument with a message for the user. The limits are tested from both sides, the
 * last accepted value in one test and the first refused one in another.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
TEST(AppOptionsTest, ReadsEveryOption)
{
    // 4294967295 is 2^32 - 1, the largest 32-bit unsigned value; one more is refused below.
    const AppOptions options = AppOptions::Parse({"--headless", "--data-dir", "/tmp/d", "--assets", "/tmp/a",
                                                  "--seed", "4294967295", "--scene", "Menu", "--size",
                                                  "270x480", "--script", "s.txt", "--screenshot", "o.png"});
    EXPECT_TRUE(options.Headless);
    EXPECT_EQ(options.DataDir, "/tmp/d");
    EXPECT_EQ(options.AssetDir, "/tmp/a");
    // ASSERT ends the test here if there is no seed, before the empty optional would be read.
    ASSERT_TRUE(options.Seed.has_value());
    EXPECT_EQ(*options.Seed, 4294967295u);
    EXPECT_EQ(options.Scene, "Menu");
    EXPECT_EQ(options.Width, 270);
    EXPECT_EQ(options.Height, 480);
    EXPECT_EQ(options.ScriptFile, "s.txt");
    EXPECT_EQ(options.ScreenshotFile, "o.png");
}

TEST(AppOptionsTest, DefaultsToAWindowOfHalfTheReferenceSizeSeededFromEntropy)
{
    const AppOptions options = AppOptions::Parse({});
    EXPECT_FALSE(options.Headless);
    // An absent seed stays empty instead of becoming 0, so it can be told from a seed of 0 that
    // was asked for.
    EXPECT_FALSE(options.Seed.has_value());
    EXPECT_EQ(options.Width, 540);
    EXPECT_EQ(options.Height, 960);
}

TEST(AppOptionsTest, TakesTheLargestSizeOnEachSide)
{
    const AppOptions options = AppOptions::Parse({"--size", "4096x4096"});
    EXPECT_EQ(options.Width, 4096);
    EXPECT_EQ(options.Height, 4096);
}

TEST(AppOptionsTest, RefusesWhatItCannotUseAndSaysWhy)
{
    struct Case
    {
        std::vector<std::string> Arguments;
        std::string Message;
    };
    // An empty value counts as a missing one. A side of 4097 is a readable number and gets the
    // message about the limit, while 99999999999 does not fit 32 bits and gets the one about the
    // format.
    const Case cases[] = {
        {{"--fullscreen"}, "unknown argument '--fullscreen'"},
        {{"game.txt"}, "unknown argument 'game.txt'"},
        {{"--script"}, "--script needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--seed", "-1"}, "--seed takes a whole number"},
        {{"--seed", "12abc"}, "--seed takes a whole number"},
        {{"--seed", "4294967296"}, "--seed takes a whole number"},
        {{"--size", "540"}, "--size takes WIDTHxHEIGHT"},
        {{"--size", "0x960"}, "--size takes WIDTHxHEIGHT"},
        {{"--size", "540x960x2"}, "--size takes WIDTHxHEIGHT"},
        {{"--size", "4097x960"}, "--size allows at most 4096 pixels on a side, not '4097x960'"},
        {{"--size", "540x8192"}, "--size allows at most 4096 pixels on a side"},
        {{"--size", "99999999999x1"}, "--size takes WIDTHxHEIGHT"},
    };
    for (const Case& c : cases)
    {
        try
        {
            AppOptions::Parse(c.Arguments);
            // Reached only when Parse returned without throwing; the loop still goes on to the
            // other cases.
            ADD_FAILURE() << "accepted " << c.Arguments.front();
        }
        catch (const std::invalid_argument& error)
        {
            // Looks for a part of the message, so the rest, such as the quoted value, may be left
            // out of a case.
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
        }
    }
}
} // namespace
