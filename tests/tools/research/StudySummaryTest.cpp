// The report's summary figures against a table computed by hand for a small study: two installations of one
// participant ID in two languages, one installation without an ID, a round played with cheats on, unsent
// records and words of a list whose critical word the pool file names.
#include "tools/research/StudySummary.h"
#include "tools/research/CriticalWords.h"
#include "tools/research/MatchingFigures.h"
#include "tools/research/MemoryListFigures.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{
const std::string A(32, 'a'), B(32, 'b'), C(32, 'c');
const std::vector<std::string> SLEEP = {"sleep", "bed", "rest", "awake", "tired"};

MemoryListPacket Answer(const std::string& inGUID, const std::string& inID, const std::string& inLanguage,
                        std::vector<std::string> inPool, std::vector<std::string> inShown,
                        std::vector<std::string> inPicked, float inAccuracy, float inSeconds, bool inSent)
{
    MemoryListPacket answer;
    answer.GUID = inGUID;
    answer.ParticipantID = inID;
    answer.Language = inLanguage;
    answer.WordPool = std::move(inPool);
    answer.WordsShown = std::move(inShown);
    answer.SelectedWords = std::move(inPicked);
    answer.Accuracy = inAccuracy;
    answer.ResponseTime = inSeconds;
    answer.Sent = inSent;
    return answer;
}

MatchingPacket Board(const std::string& inGUID, const std::string& inID, const std::string& inLanguage,
                     const std::string& inGridSize, const std::vector<float>& inTimings, bool inSent)
{
    MatchingPacket board;
    board.GUID = inGUID;
    board.ParticipantID = inID;
    board.Language = inLanguage;
    board.GridSize = inGridSize;
    board.NumOfTurns = static_cast<int>(inTimings.size());
    board.TimeSpent = inTimings.back();
    board.Accuracy = 0.5f;
    for (float timing : inTimings)
    {
        board.Turns.push_back({"1x1, 1x2", false, timing});
    }
    board.Sent = inSent;
    return board;
}

void ExpectQuartiles(const Quartiles& inActual, size_t inCount, double inLower, double inMedian,
                     double inUpper, const char* inWhat)
{
    SCOPED_TRACE(inWhat);
    EXPECT_EQ(inActual.Count, inCount);
    EXPECT_NEAR(inActual.Lower, inLower, 1e-6);
    EXPECT_NEAR(inActual.Median, inMedian, 1e-6);
    EXPECT_NEAR(inActual.Upper, inUpper, 1e-6);
}
} // namespace

class StudySummaryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _pools = std::filesystem::temp_directory_path() /
                 ("solvenne-pools-" + std::to_string(::getpid()) + ".json");
        std::ofstream(_pools)
            << R"({"WordPool": [{"id": "English_Sleep", "Pool": "sleep, bed, rest, awake, tired"},
                                                  {"id": "English_Bed", "Pool": "bed, pillow, rest"}]})";
        _critical = CriticalWords::Load(_pools.string());
    }

    void TearDown() override { std::filesystem::remove(_pools); }

    // The study of the table below, in record order.
    StudySummary Study(bool inSentIsKnown = true)
    {
        StudySummary summary(&_critical, inSentIsKnown);
        // A, English: the critical word "sleep" unshown and picked; then shown; then a cheats round that
        // would pick it again.
        summary.Add(
            Answer(A, "P-01", "English", SLEEP, {"bed", "rest", "awake"}, {"bed", "sleep"}, 0.5f, 10, true),
            1);
        summary.Add(Answer(A, "P-01", "English", SLEEP, {"sleep", "bed", "rest"}, {"sleep", "bed", "tired"},
                           0.75f, 20, true),
                    2);
        MemoryListPacket cheats =
            Answer(A, "P-01", "English", SLEEP, {"bed", "rest", "awake"}, {"sleep", "tired"}, 1.0f, 1, false);
        cheats.Cheats = true;
        summary.Add(cheats, 3);
        // B, Malay, the same ID: a list the pool file does not hold.
        summary.Add(Answer(B, "P-01", "Malay", {"tidur", "katil", "bantal"}, {"tidur", "katil"}, {"tidur"},
                           1.0f, 30, true),
                    1);
        summary.Add(Board(A, "P-01", "English", "2x2", {1.5f, 3.0f}, true), 1);
        summary.Add(Board(B, "P-01", "Malay", "2x2", {1.0f, 2.5f, 4.0f}, true), 1);
        // C, without an ID, unsent.
        summary.Add(Board(C, "nil", "Tamil", "10x2", {2.0f, 3.0f, 5.0f, 6.0f, 8.0f}, false), 1);
        summary.Add(Board(C, "", "Tamil", "3x3", {2.0f, 4.0f}, false), 2);
        return summary;
    }

    std::filesystem::path _pools;
    CriticalWords _critical;
};

TEST_F(StudySummaryTest, FiguresMatchTheHandComputedTable)
{
    const StudySummary summary = Study();
    EXPECT_EQ(summary.ParticipantCount(), 1u);
    EXPECT_EQ(summary.InstallationCount(), 3u);
    EXPECT_EQ(summary.Rounds<MemoryListPacket>().Counted, 3u);
    EXPECT_EQ(summary.Rounds<MemoryListPacket>().Cheats, 1u);
    EXPECT_EQ(summary.Rounds<MatchingPacket>().Counted, 4u);

    // The cheats round's accuracy 1.0 and time 1 s are in no figure.
    const MemoryListFigures& answers = summary.FiguresOf<MemoryListFigures>();
    ExpectQuartiles(answers.Accuracy(), 3, 0.625, 0.75, 0.875, "accuracy");
    ExpectQuartiles(answers.ResponseSeconds(), 3, 15, 20, 25, "response time");
    // False picks per never-shown word: 1/2 ("sleep" of "sleep", "tired"), 1/2 ("tired"), 0/1.
    ExpectQuartiles(answers.FalseAlarmRate(), 3, 0.25, 0.5, 0.5, "false-alarm rate");
    const auto critical = answers.CriticalWordEndorsement();
    ASSERT_TRUE(critical);
    // The list of both English answers is known, the Malay one's is not; only the first left "sleep" unshown.
    EXPECT_EQ(critical->Known, 2u);
    EXPECT_EQ(critical->Lures, 1u);
    EXPECT_EQ(critical->Picked, 1u);

    const std::map<std::string, std::vector<size_t>> byLanguage = {
        {"English", {2, 1}}, {"Malay", {1, 1}}, {"Tamil", {0, 2}}};
    EXPECT_EQ(summary.RoundsByLanguage(), byLanguage);
    // These records carry no time of their own.
    const std::map<std::string, std::vector<size_t>> byDay = {{"", {3, 4}}};
    EXPECT_EQ(summary.RoundsByDay(), byDay);
}

TEST_F(StudySummaryTest, BoardSizesComeByTheirNumberOfCells)
{
    const StudySummary summary = Study();
    const std::vector<MatchingFigures::BoardSize> sizes = summary.FiguresOf<MatchingFigures>().BoardSizes();
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_EQ(sizes[0].GridSize, "2x2");
    EXPECT_EQ(sizes[1].GridSize, "3x3");
    EXPECT_EQ(sizes[2].GridSize, "10x2");
    EXPECT_EQ(sizes[0].Boards, 2u);
    ExpectQuartiles(sizes[0].Turns, 2, 2.25, 2.5, 2.75, "2x2 turns");
    ExpectQuartiles(sizes[0].Seconds, 2, 3.25, 3.5, 3.75, "2x2 time");
    // Turn times: 1.5 and 1.5 on A; 1, 1.5 and 1.5 on B; the first from the cards turning face down.
    ExpectQuartiles(sizes[0].TurnSeconds, 5, 1.5, 1.5, 1.5, "2x2 turn times");
    ExpectQuartiles(sizes[2].TurnSeconds, 5, 1, 2, 2, "10x2 turn times");
}

TEST_F(StudySummaryTest, AttentionNamesSharedAndMissingIDsAndUnsentInstallations)
{
    const StudySummary summary = Study();
    const std::vector<std::pair<std::string, size_t>> shared = {{"P-01", 2}};
    EXPECT_EQ(summary.SharedIDs(), shared);
    // "nil" and the empty ID are one missing ID.
    EXPECT_EQ(summary.InstallationsWithoutID(), 1u);
    const auto unsent = summary.UnsentInstallations();
    ASSERT_EQ(unsent.size(), 2u);
    EXPECT_EQ(unsent[0].first->GUID, C);
    EXPECT_EQ(unsent[0].first->Unsent, 2u);
    EXPECT_EQ(unsent[0].second, StudySummary::NO_ID);
    EXPECT_EQ(unsent[1].first->GUID, A);
    EXPECT_EQ(unsent[1].first->Unsent, 1u);
    // The database keeps only what was sent, so nothing there is called unsent.
    EXPECT_TRUE(Study(false).UnsentInstallations().empty());
}

TEST_F(StudySummaryTest, RoundsStayInTheirInstallationInOrderAndCheatsRoundsAreMarked)
{
    const StudySummary summary = Study();
    const StudySummary::Participant& participant = summary.Participants().at("P-01");
    ASSERT_EQ(participant.Installations.size(), 2u);
    EXPECT_EQ(participant.Installations[0].GUID, A);
    const std::vector<StudySummary::Round>& rounds = participant.Installations[0].Rounds;
    ASSERT_EQ(rounds.size(), 4u);
    EXPECT_EQ(rounds[2].Number, 3);
    EXPECT_TRUE(rounds[2].Cheats);
    EXPECT_EQ(rounds[3].Task, RecordAnalyses::IndexOf(RecordAnalyses::Of<MatchingPacket>()));
}

TEST(StudySummaryDayTest, ADayIsTheUTCDateOfTheRecordedTime)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-01T23:59:59.999Z", "2026-03-01"},
        {"2026-03-02T00:00:00.000Z", "2026-03-02"},
        {"", ""},
        {"yesterday", ""},
        {"2026-3-1T00:00:00Z", ""},
    };
    for (const auto& [recordedAt, day] : cases)
    {
        EXPECT_EQ(StudySummary::DayOf(recordedAt), day) << recordedAt;
    }
}

TEST(CriticalWordsTest, AListIsFoundByAllItsWords)
{
    const std::filesystem::path pools = std::filesystem::temp_directory_path() /
                                        ("solvenne-critical-" + std::to_string(::getpid()) + ".json");
    // "bed" is the critical word of one list and a word of another.
    std::ofstream(pools) << R"({"WordPool": [{"id": "Sleep", "Pool": "sleep, bed, rest"},
                                             {"id": "Bed", "Pool": "bed, pillow, sheet"}]})";
    const CriticalWords critical = CriticalWords::Load(pools.string());
    std::filesystem::remove(pools);
    MemoryListPacket answer;
    const std::pair<std::vector<std::string>, std::optional<std::string>> cases[] = {
        {{"rest", "bed", "sleep"}, "sleep"},
        {{"pillow", "bed"}, "bed"},
        // A shortened list without its critical word, and a list the file does not hold.
        {{"rest", "bed"}, std::nullopt},
        {{"bed", "pillow", "rest"}, std::nullopt},
    };
    for (const auto& [pool, expected] : cases)
    {
        answer.WordPool = pool;
        EXPECT_EQ(critical.Of(answer), expected) << pool.front();
    }
    EXPECT_THROW(CriticalWords::Load(pools.string()), std::runtime_error);
}

TEST(CriticalWordsTest, APoolsNamedCriticalWordCountsWhereverItStands)
{
    const std::filesystem::path pools = std::filesystem::temp_directory_path() /
                                        ("solvenne-named-" + std::to_string(::getpid()) + ".json");
    std::ofstream(pools) << R"({"WordPool": [{"id": "Sleep", "Pool": "bed, rest, sleep", "CriticalWord": "sleep"}]})";
    const CriticalWords critical = CriticalWords::Load(pools.string());
    std::filesystem::remove(pools);
    MemoryListPacket answer;
    answer.WordPool = {"rest", "sleep", "bed"};
    EXPECT_EQ(critical.Of(answer), "sleep");
    answer.PoolId = "Sleep";
    answer.WordPool = {"rest", "bed"};
    EXPECT_EQ(critical.Of(answer), std::nullopt) << "a round that did not offer it";
}
