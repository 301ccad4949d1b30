// The false-memory measures of an old-new session: the signal-detection columns of the export against a table
// computed by hand, the tidy table of the test items, and the check of items against the other fields.
#include "OldNewSession.h"
#include "PilotFixture.h"
#include "tools/research/CheckCommand.h"
#include "tools/research/ExportCommand.h"
#include "tools/research/MemoryListScore.h"
#include "tools/research/NormalQuantile.h"
#include "tools/research/RecordChecker.h"

#include <cmath>
#include <map>
#include <optional>
#include <sstream>

namespace
{
// The rows of a CSV table without quoted fields, by header name.
std::vector<std::map<std::string, std::string>> Rows(const std::string& inTable)
{
    // Splits the whole text into cells first; the first line then names the columns for the lines
    // below it.
    std::vector<std::vector<std::string>> lines;
    std::istringstream text(inTable);
    for (std::string line; std::getline(text, line);)
    {
        // Drops carriage returns at the line's end. For a line without other characters the search
        // gives npos, and npos + 1 is 0, so the whole line is erased.
        line.erase(line.find_last_not_of('\r') + 1);
        std::vector<std::string>& fields = lines.emplace_back();
        // getline gives no cell after a final comma, so "a,b," would lose its empty last cell.
        // With one more comma it yields "a", "b" and "".
        std::istringstream cells(line + ",");
        for (std::string cell; std::getline(cells, cell, ',');)
        {
            fields.push_back(cell);
        }
    }
    std::vector<std::map<std::string, std::string>> rows;
    // Starts after the header. An empty text has no lines, so the loop does not run and lines[0]
    // is not touched.
    for (size_t i = 1; i < lines.size(); ++i)
    {
        std::map<std::string, std::string>& row = rows.emplace_back();
        for (size_t column = 0; column < lines[0].size(); ++column)
        {
            // A row that is too short gets a marker instead of an empty text, because an empty
            // cell has a meaning of its own in these tables: no value could be computed.
            row[lines[0][column]] = column < lines[i].size() ? lines[i][column] : "(missing)";
        }
    }
    return rows;
}

// Puts each finding on a line of its own; no findings give "", which the tests compare with to say
// that a record is sound.
std::string Joined(const std::vector<std::string>& inTexts)
{
    std::string text;
    for (const std::string& item : inTexts)
    {
        text += item + "\n";
    }
    return text;
}
} // namespace

TEST(NormalQuantileTest, GivesTheStandardNormalQuantiles)
{
    // The middle, both sides of it and a far tail. The quantiles of 0.1 and 0.7 come back in the
    // hand-computed d' of list 1.
    const std::pair<double, double> cases[] = {{0.5, 0.0},
                                               {0.975, 1.959963984540054},
                                               {0.1, -1.2815515655446004},
                                               {0.7, 0.5244005127080407},
                                               {0.02, -2.053748910631823},
                                               {1e-10, -6.361340902404056}};
    for (const auto& [p, z] : cases)
    {
        EXPECT_NEAR(NormalQuantile::Of(p), z, 1e-12) << p;
    }
    // The quantiles of 0 and 1 would be infinite; the function is expected to give NaN for them,
    // as for an input that is no probability. NaN equals nothing, itself included, hence isnan.
    for (double outside : {0.0, 1.0, -0.5, std::nan("")})
    {
        EXPECT_TRUE(std::isnan(NormalQuantile::Of(outside))) << outside;
    }
}

class OldNewSessionTest : public PilotFixture
{
protected:
    void SetUp() override
    {
        // Must come first: it names and clears the temporary folder under which the next two calls
        // create theirs.
        PilotFixture::SetUp();
        // No boards are given, but the folder still gets a matching file with an empty list.
        _folder = Folder("session", OldNewSession::Answers(), {});
        _out = OutputFolder("tables");
        std::ostringstream output, errors;
        // A fatal failure in SetUp keeps the test body from running, so no test reads tables of a
        // failed export.
        ASSERT_EQ(ExportCommand::Run({"--data-dir", _folder, "--out", _out}, output, errors), 0)
            << errors.str();
        // What the export printed, with the row counts; the tables themselves are read from _out.
        _export = output.str();
    }

    std::string _folder;
    std::string _out;
    std::string _export;
};

// By hand: list 1 hits 3 of 4 studied, 1 of 2 related, the critical lure, none of 4 unrelated; d' =
// z(3.5 / 5) - z(0.5 / 5). List 2 hits all 4, no related, not the lure, 2 of 4 unrelated and the unrelated
// critical word; d' = z(4.5 / 5) - z(2.5 / 5). List 3 has no unrelated items, so no d'.
TEST_F(OldNewSessionTest, TheSignalDetectionColumnsAgreeWithTheHandComputedTable)
{
    struct Expected
    {
        const char* Column;
        // One value for each list; nullopt asks for an empty cell, which differs from a rate of 0.
        std::optional<double> Values[3];
    };
    // The rates are plain shares, while d' adds 0.5 to each count and 1 to each total, so that
    // shares of 0 and 1 keep a finite quantile: list 1 has z(0.7) - z(0.1) = 1.806. The unrelated
    // critical word has its own column and stays out of the unrelated rate, so list 2 has 2 of 4,
    // not 3 of 5. Corrected recognition is the hit rate less the unrelated rate, 1.0 - 0.5 for
    // list 2.
    const Expected table[] = {
        {"hit_rate", {0.75, 1.0, 2.0 / 3.0}},
        {"false_alarm_rate_related", {0.5, 0.0, 0.5}},
        {"false_alarm_rate_unrelated", {0.0, 0.5, std::nullopt}},
        {"false_alarm_rate_critical_lure", {1.0, 0.0, 0.0}},
        {"false_alarm_rate_unrelated_critical", {0.0, 1.0, std::nullopt}},
        {"critical_lure_endorsed", {1.0, 0.0, 0.0}},
        {"critical_word_picked", {1.0, 0.0, 0.0}},
        {"d_prime", {0.5244005127080407 + 1.2815515655446004, 1.2815515655446004, std::nullopt}},
        {"corrected_recognition", {0.75, 0.5, std::nullopt}},
        {"list_index", {1.0, 2.0, 3.0}},
        {"list_count", {3.0, 3.0, 3.0}},
        {"study_version", {2.0, 2.0, 2.0}},
    };
    // A file that cannot be read counts as empty, and the row check below stops the test before a
    // row is indexed.
    const auto rows = Rows(TextFile::Read(_out + "/memory_list_answers.csv").value_or(""));
    ASSERT_EQ(rows.size(), 3u);
    for (const Expected& expected : table)
    {
        for (size_t list = 0; list < 3; ++list)
        {
            // at() throws for a column that the export does not have, so a renamed column cannot
            // pass for an empty cell.
            const std::string& cell = rows[list].at(expected.Column);
            if (!expected.Values[list])
            {
                EXPECT_EQ(cell, "") << expected.Column << " of list " << list + 1;
                continue;
            }
            // Fatal, because stod throws on an empty text.
            ASSERT_FALSE(cell.empty()) << expected.Column << " of list " << list + 1;
            // The export writes 32-bit floats.
            EXPECT_NEAR(std::stod(cell), *expected.Values[list], 1e-6)
                << expected.Column << " of list " << list + 1;
        }
    }
    EXPECT_EQ(rows[0].at("critical_word"), "sleep");
    EXPECT_EQ(rows[0].at("test_mode"), "old-new");
    EXPECT_EQ(rows[0].at("study_id"), "drm-recognition");
}

TEST_F(OldNewSessionTest, TheItemsTableHasOneRowPerAnswerAndItemInTestOrder)
{
    // 12 + 12 + 6 items. The line break in the search ties the count to the end of its line.
    EXPECT_NE(_export.find("memory_list_items.csv: 30 rows\n"), std::string::npos) << _export;
    const auto items = Rows(TextFile::Read(_out + "/memory_list_items.csv").value_or(""));
    ASSERT_EQ(items.size(), 30u);
    // Compared as a whole row, so a column added to or dropped from the table fails here too. The
    // item is the fifth, whose time is 1 + 4 * 0.25 = 2.
    const std::map<std::string, std::string> fifth = {{"guid", OldNewSession::GUID},
                                                      {"answer", "1"},
                                                      {"item", "5"},
                                                      {"word", "sleep"},
                                                      {"kind", "Critical"},
                                                      {"seen", "1"},
                                                      {"confidence", "3"},
                                                      {"remember_know", "Remember"},
                                                      {"time", "2"},
                                                      {"confidence_time", "2.5"},
                                                      {"remember_know_time", "3"}};
    EXPECT_EQ(items[4], fifth);
    // Row 12 follows the 12 items of list 1: the item number starts again at 1 with each answer.
    EXPECT_EQ(items[12].at("answer"), "2");
    EXPECT_EQ(items[12].at("item"), "1");
    EXPECT_EQ(items[29].at("word"), "ice");
}

TEST_F(OldNewSessionTest, TheSessionIsSound)
{
    std::ostringstream output, errors;
    // The session picks words such as "sour" that are not in the list's pool, and the check has to
    // accept them as unrelated items.
    EXPECT_EQ(CheckCommand::Run({"--data-dir", _folder}, output, errors), CheckCommand::SOUND)
        << output.str();
}

// Each change to list 1's answer, and the finding it must give.
TEST(OldNewCheckTest, ItemsAgreeWithTheOtherFields)
{
    struct Case
    {
        const char* Change;
        // A plain function pointer is enough, as the changes below capture nothing.
        void (*Apply)(MemoryListPacket&);
        const char* Finding;
    };
    // Indexes count from 0 and findings from 1, so Items[1], "table", is item 2. The changes rely
    // on the session's order: pop_back() removes "sleep" because it ends the pool, and renaming
    // item 6 to "table" repeats item 2.
    const Case cases[] = {
        {"the critical word shown",
         [](MemoryListPacket& ioAnswer) { ioAnswer.WordsShown.push_back("sleep"); },
         "the critical word \"sleep\" was shown"},
        {"a critical word that is no option",
         [](MemoryListPacket& ioAnswer) { ioAnswer.WordPool.pop_back(); },
         "the critical word \"sleep\" is not among the options"},
        {"its pick denied", [](MemoryListPacket& ioAnswer) { ioAnswer.CriticalWordPicked = false; },
         "the critical word \"sleep\" is among the picked words, but is said not picked"},
        {"an unknown kind", [](MemoryListPacket& ioAnswer) { (*ioAnswer.Items)[1].Kind = "Lure"; },
         "item 2: the kind \"Lure\" of \"table\" is none of"},
        {"a studied item not shown",
         [](MemoryListPacket& ioAnswer) { (*ioAnswer.Items)[3].Kind = "Studied"; },
         "item 4: \"dream\" is studied but was not shown"},
        {"a seen item not picked", [](MemoryListPacket& ioAnswer) { (*ioAnswer.Items)[1].Seen = true; },
         "the item \"table\" is answered seen, but not in SelectedWords"},
        {"a false word of no item",
         [](MemoryListPacket& ioAnswer) { std::erase(ioAnswer.FalseMemoryWords, std::string("dream")); },
         "the item \"dream\" is answered seen and not studied, but not in FalseMemoryWords"},
        {"a word tested twice", [](MemoryListPacket& ioAnswer) { (*ioAnswer.Items)[5].Word = "table"; },
         "item 6: \"table\" is tested twice"},
        {"a confidence of 5", [](MemoryListPacket& ioAnswer) { (*ioAnswer.Items)[0].Confidence = 5; },
         "item 1: the confidence 5 of \"bed\" is not 1 to 4"},
        {"a third judgement", [](MemoryListPacket& ioAnswer) { (*ioAnswer.Items)[0].RememberKnow = "Guess"; },
         "the remember/know answer \"Guess\" of \"bed\" is neither"},
        {"a negative time", [](MemoryListPacket& ioAnswer) { (*ioAnswer.Items)[2].Time = -1.0f; },
         "the time of item 3 -1 is negative"},
        {"a missing critical item", [](MemoryListPacket& ioAnswer) { (*ioAnswer.Items)[4].Kind = "Related"; },
         "the critical word \"sleep\" is no item"},
        {"a list beyond the session", [](MemoryListPacket& ioAnswer) { ioAnswer.ListIndex = 4; },
         "the list index 4 is not a place among the session's 3 lists"},
        {"another test", [](MemoryListPacket& ioAnswer) { ioAnswer.TestMode = "recall"; },
         "the test mode \"recall\" is neither \"select\" nor \"old-new\""},
    };
    // The unchanged answer must give no finding; otherwise a match below could come from the
    // session and not from the change.
    ASSERT_EQ(Joined(RecordChecker::Problems(OldNewSession::Answers()[0])), "");
    for (const Case& change : cases)
    {
        // A new answer for each case, so that changes do not add up.
        MemoryListPacket answer = OldNewSession::Answers()[0];
        change.Apply(answer);
        const std::string problems = Joined(RecordChecker::Problems(answer));
        // Looks for one finding among possibly several, since a change can upset more than one
        // field.
        EXPECT_NE(problems.find(change.Finding), std::string::npos) << change.Change << ":\n" << problems;
    }
}

// The false-memory rate is the share of the list's own never-shown words that were picked: a distractor from
// an unstudied list is a false word, but no lure of this list.
TEST(OldNewFalseMemoryRateTest, CountsOnlyTheListsOwnLures)
{
    // The lures are the pool's words that were not shown: 7 - 4 = 3 in each of the first two
    // lists.
    const std::vector<MemoryListPacket> answers = OldNewSession::Answers();
    // List 1: "dream" and "sleep" of its lures "dream", "snooze", "sleep".
    EXPECT_FLOAT_EQ(MemoryListScore(answers[0]).FalseMemoryRate(), 2.0f / 3.0f);
    // List 2: none of "ledge", "sill", "window", though "sour", "candy" and "sweet" were answered seen.
    EXPECT_FLOAT_EQ(MemoryListScore(answers[1]).FalseMemoryRate(), 0.0f);
    // The count of false words does take in the unrelated picks, so it is 3 here while the rate is
    // 0.
    EXPECT_EQ(MemoryListScore(answers[1]).FalseWords(), 3);
}
