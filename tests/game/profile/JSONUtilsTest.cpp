/*
 * Checks the conversion between records and JSON text, mostly by writing a record, reading it back
 * and comparing. RecordToJSON and RecordFromJSON handle a single record; ToJSON, FromJSON and
 * AppendToJSON handle a list kept under the one member Items. Where the exact text matters, it is
 * compared directly or parsed with nlohmann::json, so that a mistake shared by writer and reader
 * cannot hide. Text that does not fit its record must end in a JSONShapeError.
 */
#include "game/profile/JSONUtils.h"
#include "game/profile/DataGame.h"
#include "game/profile/DataPlayer.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

namespace
{
// A small record with one text and one float, enough to test escaping, number formats and lists
// without the game's own records.
struct Sample
{
    std::string Word;
    float Value = 0.0f;

    template <class Self, class Visit> static void VisitFields(Self& inSelf, Visit&& inVisit)
    {
        inVisit("Word", inSelf.Word);
        inVisit("Value", inSelf.Value);
    }
};

std::vector<std::string> MemberNames(const std::string& inJSON)
{
    std::vector<std::string> names;
    // ordered_json keeps the members in the order of the text; the plain json type would sort them
    // by name and hide a wrong order.
    const auto json = nlohmann::ordered_json::parse(inJSON);
    for (const auto& [name, value] : json.items())
    {
        names.push_back(name);
    }
    return names;
}

float ReadBackOne(float inValue)
{
    Data::Game game;
    game.MatchingTimings = {inValue};
    // The value makes the trip as the only entry of a list in a real game record. at(0) throws if
    // the entry was lost, so a dropped value cannot pass unnoticed.
    return JSONUtils::RecordFromJSON<Data::Game>(JSONUtils::RecordToJSON(game, true)).MatchingTimings.at(0);
}
} // namespace

TEST(JSONUtilsFloats, AreWrittenInTheirShortestForm)
{
    Data::Game game;
    game.MemoryListAccuracies = {0.8f, 0.1f, 1.0f, 2.5f};
    const auto json = nlohmann::json::parse(JSONUtils::RecordToJSON(game, true));
    // A float widened to double before writing would show up here as 0.800000011920929 instead of
    // 0.8. The 1.0 also shows that a whole number is written with its fraction, since an integer
    // would be dumped as 1.
    EXPECT_EQ(json["MemoryListAccuracies"].dump(), "[0.8,0.1,1.0,2.5]");
}

TEST(JSONUtilsFloats, ReadBackBitForBit)
{
    // Values at the edges of the format: signed zeros, the smallest and largest magnitudes, and
    // infinities, for which JSON has no literal. 16777217 is 2^24 + 1, which a float cannot hold,
    // so it is already rounded to 16777216 here.
    const std::vector<float> edges = {0.0f,
                                      -0.0f,
                                      0.8f,
                                      1.0f / 3.0f,
                                      16777217.0f,
                                      FLT_MIN,
                                      -FLT_MAX,
                                      FLT_MAX,
                                      std::numeric_limits<float>::denorm_min(),
                                      std::numeric_limits<float>::infinity(),
                                      -std::numeric_limits<float>::infinity()};
    for (float value : edges)
    {
        // Compares the bits because == treats 0.0 and -0.0 as equal, so a lost sign would go
        // unseen.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(ReadBackOne(value)), std::bit_cast<std::uint32_t>(value))
            << value;
    }

    // A broad sample of bit patterns, every exponent included, in one file.
    std::mt19937 generator(7);
    Data::Game game;
    while (game.MatchingTimings.size() < 200000)
    {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(generator()));
        // NaN is left out because it is written as null, which cannot bring back the original bit
        // pattern.
        if (!std::isnan(value))
        {
            game.MatchingTimings.push_back(value);
        }
    }
    const auto readBack = JSONUtils::RecordFromJSON<Data::Game>(JSONUtils::RecordToJSON(game, true));
    ASSERT_EQ(readBack.MatchingTimings.size(), game.MatchingTimings.size());
    for (std::size_t i = 0; i < game.MatchingTimings.size(); ++i)
    {
        // ASSERT stops at the first difference; with 200000 values, EXPECT could flood the output.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(readBack.MatchingTimings[i]),
                  std::bit_cast<std::uint32_t>(game.MatchingTimings[i]))
            << game.MatchingTimings[i];
    }
}

TEST(JSONUtilsFloats, NaNIsWrittenAsNullAndReadBackAsNaN)
{
    const Sample sample{"x", std::numeric_limits<float>::quiet_NaN()};
    const std::string text = JSONUtils::RecordToJSON(sample, false);
    EXPECT_EQ(text, R"({"Word":"x","Value":null})");
    EXPECT_TRUE(std::isnan(JSONUtils::RecordFromJSON<Sample>(text).Value));
}

TEST(JSONUtilsWriting, MembersInDeclarationOrderWithEnumerationsAsIntegers)
{
    Data::Player player;
    player.DisplayLanguage = eLanguage::Tamil;
    player.Gender = eGender::Female;
    const std::string text = JSONUtils::RecordToJSON(player, true);

    EXPECT_EQ(MemberNames(text), (std::vector<std::string>{"ParticipantID", "FakeGUID", "Name", "Age",
                                                           "Country", "DisplayLanguage", "GameLanguage",
                                                           "Gender", "FirstStart", "TutorialShown"}));
    const auto json = nlohmann::json::parse(text);
    // An optional field without a value is still written, as null, so the member list above is
    // complete even for a new player.
    EXPECT_TRUE(json["Age"].is_null()) << "no age given";
    EXPECT_EQ(json["DisplayLanguage"], 3);
    EXPECT_EQ(json["Gender"], 1);
    EXPECT_TRUE(json["FirstStart"].is_boolean());
    // Pretty-printed, one member per line, no byte-order mark.
    EXPECT_EQ(text.front(), '{');
    // Pins the layout to four spaces of indent and one space after the colon. HostileFilesTest.cpp
    // searches written text for keys in this form.
    EXPECT_NE(text.find("\n    \"ParticipantID\": \"nil\",\n    \"FakeGUID\""), std::string::npos);
}

TEST(JSONUtilsWriting, TextIsKeptAsUTF8)
{
    const Sample sample{"苹果 மலை", 1.0f};
    const std::string text = JSONUtils::RecordToJSON(sample, false);
    EXPECT_NE(text.find("苹果 மலை"), std::string::npos);
    EXPECT_EQ(JSONUtils::RecordFromJSON<Sample>(text).Word, "苹果 மலை");
}

TEST(JSONUtilsWriting, TextIsEscapedAndBadUTF8IsReplacedSoTheFileStaysReadable)
{
    const std::string replacement = "\xEF\xBF\xBD";
    // Valid text comes back unchanged, while each byte that is not part of valid UTF-8 turns into
    // its own U+FFFD. The overlong pair C0 AF gives two, and a three-byte character cut after E4
    // B8 also gives two. The literal "a\xFF" is split from "b" because b would count as another
    // hex digit.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"say \"hi\"\\ \n\t\x01", "say \"hi\"\\ \n\t\x01"},
        {"\xF0\x9F\x98\x80 \xE4\xB8\xAD", "\xF0\x9F\x98\x80 \xE4\xB8\xAD"},
        {"a\xFF"
         "b",
         "a" + replacement + "b"},
        {"\xC0\xAF", replacement + replacement},
        {"\xED\xA0\x80", replacement + replacement + replacement},
        {"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},
        {"cut \xE4\xB8", "cut " + replacement + replacement},
    };
    for (const auto& [written, expected] : cases)
    {
        const std::string text = JSONUtils::RecordToJSON(Sample{written, 0.0f}, true);
        ASSERT_TRUE(nlohmann::json::accept(text)) << text;
        EXPECT_EQ(JSONUtils::RecordFromJSON<Sample>(text).Word, expected) << text;
    }
}

TEST(JSONUtilsWriting, AppendingToAListTextGivesTheTextOfTheLongerList)
{
    std::vector<Sample> samples = {{"a", 1.0f}, {"b", 2.0f}};
    std::string text = JSONUtils::ToJSON(samples, true);
    samples.push_back({"c", 0.25f});

    ASSERT_TRUE(JSONUtils::AppendToJSON(text, samples.back()));
    // Appending edits the text in place and must match a full rewrite exactly, so a list grown
    // record by record cannot be told from one written at once.
    EXPECT_EQ(text, JSONUtils::ToJSON(samples, true));

    std::string empty = JSONUtils::ToJSON(std::vector<Sample>{}, true);
    const std::string before = empty;
    // An empty list is refused with false and its text stays untouched, so a caller has to check
    // the result and write the first record another way.
    EXPECT_FALSE(JSONUtils::AppendToJSON(empty, samples.back()));
    EXPECT_EQ(empty, before);
}

TEST(JSONUtilsWriting, AListIsAnObjectWithTheOneMemberItems)
{
    const std::string text = JSONUtils::ToJSON(std::vector<Sample>{{"a", 1.0f}, {"b", 2.0f}}, true);
    EXPECT_EQ(MemberNames(text), std::vector<std::string>{"Items"});
    const auto items = JSONUtils::FromJSON<Sample>(text);
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ((*items)[1].Word, "b");
}

TEST(JSONUtilsReading, MissingMembersKeepDefaultsAndUnknownMembersAreIgnored)
{
    const auto player = JSONUtils::RecordFromJSON<Data::Player>(R"({"Name": "Ana", "Shoe": 42, "Age": 30})");
    EXPECT_EQ(player.Name, "Ana");
    EXPECT_EQ(player.Age, 30);
    EXPECT_EQ(player.ParticipantID, "nil");
    EXPECT_EQ(player.Country, "");
    EXPECT_EQ(player.Gender, std::nullopt);
    EXPECT_TRUE(player.FirstStart);
}

TEST(JSONUtilsReading, AProfileFromAnEarlierBuildKeepsItsValuesAndNullIsNone)
{
    // Earlier builds wrote their defaults as values; a phone keeps them as they are.
    const auto earlier = JSONUtils::RecordFromJSON<Data::Player>(
        R"({"Name": "Player", "Age": 0, "Country": "Unknown", "Gender": 0})");
    EXPECT_EQ(earlier.Name, "Player");
    EXPECT_EQ(earlier.Age, 0);
    EXPECT_EQ(earlier.Country, "Unknown");
    EXPECT_EQ(earlier.Gender, eGender::Male);
    const auto none = JSONUtils::RecordFromJSON<Data::Player>(R"({"Age": null, "Gender": null})");
    EXPECT_EQ(none.Age, std::nullopt);
    EXPECT_EQ(none.Gender, std::nullopt);
    // This reader is strict and throws for a value outside the enumeration; in
    // HostileFilesTest.cpp, LoadOnce limits the same kind of misfit to the one field.
    EXPECT_THROW(JSONUtils::RecordFromJSON<Data::Player>(R"({"Gender": 7})"), JSONShapeError);
}

TEST(JSONUtilsReading, EmptyTextIsNoneAndEmptyItemsIsAnEmptyList)
{
    // Empty text gives no list at all, which callers can tell apart from a list that exists but
    // has no items.
    EXPECT_FALSE(JSONUtils::FromJSON<Sample>("").has_value());
    const auto items = JSONUtils::FromJSON<Sample>(R"({"Items": []})");
    ASSERT_TRUE(items.has_value());
    EXPECT_TRUE(items->empty());
}

TEST(JSONUtilsReading, TextThatDoesNotFitTheRecordIsRejected)
{
    // Each text breaks one rule: broken syntax, a root that is no object, or a value of the wrong
    // type or range. 3000000000 is above the 32-bit maximum of 2147483647. A null is refused for
    // Name, which is not optional, although Age accepts it.
    const std::vector<std::string> unfit = {
        "not json",
        R"({"Name": "Ana")",
        R"([1, 2])",
        R"({"Age": "thirty"})",
        R"({"Age": 1.5})",
        R"({"Age": 3000000000})",
        R"({"Gender": 3})",
        R"({"DisplayLanguage": -1})",
        R"({"FirstStart": 1})",
        R"({"Name": null})",
    };
    for (const std::string& text : unfit)
    {
        EXPECT_THROW(JSONUtils::RecordFromJSON<Data::Player>(text), JSONShapeError) << text;
    }
    // In a list, Items must be an array and each entry an object; a number in quotes is not
    // converted for a float list.
    EXPECT_THROW(JSONUtils::FromJSON<Sample>(R"({"Items": {}})"), JSONShapeError);
    EXPECT_THROW(JSONUtils::FromJSON<Sample>(R"({"Items": [1]})"), JSONShapeError);
    EXPECT_THROW(JSONUtils::RecordFromJSON<Data::Game>(R"({"MatchingTimings": ["1"]})"), JSONShapeError);
}

TEST(JSONUtilsReading, TheErrorNamesTheMember)
{
    try
    {
        JSONUtils::FromJSON<Sample>(R"({"Items": [{"Value": 1}, {"Value": "high"}]})");
        FAIL() << "no error";
    }
    catch (const JSONShapeError& error)
    {
        // Indexes count from zero, so the bad second item is Items[1]. The first item lacks Word,
        // which is allowed, and so must not be the one reported.
        EXPECT_NE(std::string(error.what()).find("Items[1].Value"), std::string::npos) << error.what();
    }
}
