
/*
 * Runs the built program as a child process with a tap script, a seed and a data folder of the
 * test's own, then reads the JSON records it leaves behind. Play does that round trip, and the
 * tests judge a run by its exit status and its records, not by objects in memory. StudyPlayTest
 * adds the language: it takes labels and pool sizes from the repository's asset files, builds its
 * scripts from them and passes a matching profile. The scripts advance by fixed waits, so a change
 * to the game's timing can make a tap miss its label.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// The program played headless from the menu by a script, in a folder of its own per run.
class MemoryListPlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test processes running side by side apart. A parameterised test's
        // name contains a slash, as in a name ending in /English, so the path then has one more
        // level, which create_directories makes as well.
        _folder = fs::temp_directory_path() /
                  ("solvenne_memorylist_" + std::to_string(getpid()) + "_" + std::string(test->name()));
        // A folder left by an earlier process with the same id would otherwise hand its old
        // records to this test.
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }

    // This also runs after a failed assertion, so the files are gone by the time a failure is
    // read; the messages therefore carry the program's output.
    void TearDown() override { fs::remove_all(_folder); }

    // Plays the script with the seed in a new data folder and gives the records of that run. inOptions go to
    // the program too; inPlayerData, when given, is the profile the run starts with.
    nlohmann::json Play(const std::string& inScript, int inSeed, const std::string& inRun,
                        const std::string& inOptions = "", const std::string& inPlayerData = "")
    {
        // Each run has its own folder inside the test's, so several runs in one test cannot read
        // each other's records.
        const fs::path data = _folder / inRun;
        fs::create_directories(data);
        if (!inPlayerData.empty())
        {
            // The temporary stream is destroyed at the end of this statement, so the profile is
            // flushed and closed before the program starts.
            std::ofstream(data / "PlayerData.json") << inPlayerData;
        }
        // SOLVENNE_PROGRAM is a string literal that joins its neighbours at compile time. The
        // paths stand in single quotes for the shell, while inOptions is added as it is, so it can
        // hold several arguments and must bring its own quotes. Error output is merged into the
        // pipe so that it appears in failure messages.
        const std::string command = "SDL_AUDIODRIVER=dummy '" SOLVENNE_PROGRAM
                                    "' --headless --scene Menu --data-dir '" +
                                    data.string() + "' --seed " + std::to_string(inSeed) + " --script '" +
                                    inScript + "' " + inOptions + " 2>&1";
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr)
        {
            ADD_FAILURE() << "cannot run " << command;
            return {};
        }
        char buffer[4096];
        // Reads until the program closes its end; a pipe left full would block the program, and
        // pclose would then wait for it.
        while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr)
        {
            output += buffer;
        }
        const int status = pclose(pipe);
        // The exit code means something only after a normal exit, so a run ended by a signal fails
        // here too.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
        // A missing file does not throw; it leaves the text empty, which the next check reports
        // together with the program's output.
        std::ifstream file(data / "MemoryListPacketData.json");
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_FALSE(text.str().empty()) << "no record file\n" << output;
        // Parsing empty text would throw. The null value returned instead has size 0, so a
        // caller's ASSERT on the number of records stops the test in order.
        return text.str().empty() ? nlohmann::json() : nlohmann::json::parse(text.str());
    }

    // The file is closed when the statement that writes it ends, so the path returned is ready for
    // the program to read.
    std::string WriteScript(const std::string& inName, const std::string& inText) const
    {
        const fs::path path = _folder / inName;
        std::ofstream(path) << inText;
        return path.string();
    }

    // The conversion throws if the value is not an array of strings, which GoogleTest reports as a
    // failure.
    static std::vector<std::string> Strings(const nlohmann::json& inArray)
    {
        return inArray.get<std::vector<std::string>>();
    }

    // The records of one run as the fields that a study reads, without the installation's identity.
    static nlohmann::json Answers(const nlohmann::json& inRecords)
    {
        // Starts as an empty array, not null, so a run without records still compares as a list of
        // size 0.
        nlohmann::json answers = nlohmann::json::array();
        for (const nlohmann::json& record : inRecords)
        {
            // Each record becomes an array read by position: index 1 is WordsShown, which the seed
            // test relies on.
            answers.push_back({record["WordPool"], record["WordsShown"], record["SelectedWords"],
                               record["FalseMemoryWords"], record["Accuracy"], record["ResponseTime"]});
        }
        return answers;
    }

private:
    fs::path _folder;
};

// The records file is a list of records, or an object holding it, as the record files write it.
const nlohmann::json& RecordList(const nlohmann::json& inFile)
{
    // Gives the first member that is an array, or the value itself when there is none. The result
    // refers into inFile, so the file must outlive it: the tests keep it in a variable or finish
    // with it inside the same expression.
    if (inFile.is_object())
    {
        for (const auto& [key, value] : inFile.items())
        {
            if (value.is_array())
            {
                return value;
            }
        }
    }
    return inFile;
}

TEST_F(MemoryListPlayTest, OneListPlayedFromTheMenuLeavesARecordOfWhatWasShownAndPicked)
{
    // The script picks words of the furniture list, which this seed deals first; when the game draws its random
    // numbers in another order, the script's failure lists the words shown, and another seed is chosen.
    const nlohmann::json file =
        Play(SOLVENNE_SOURCE_DIR "/tests/game/memorylist/play-one-list.txt", 13, "run");
    const nlohmann::json& records = RecordList(file);
    ASSERT_EQ(records.size(), 1u) << file.dump(2);
    const nlohmann::json& record = records[0];
    const std::vector<std::string> pool = Strings(record["WordPool"]);
    const std::vector<std::string> shown = Strings(record["WordsShown"]);
    // A pool of 16 with 13 shown leaves three options that were never shown.
    EXPECT_EQ(pool.size(), 16u);
    EXPECT_EQ(shown.size(), 13u);
    for (const std::string& word : shown)
    {
        EXPECT_EQ(std::count(pool.begin(), pool.end(), word), 1) << word;
    }

    // The three picks, in the order of the options, and the never-shown ones among them.
    std::vector<std::string> picked;
    std::vector<std::string> falseWords;
    int hits = 0;
    // Walking the pool, not the script's taps, puts the expected picks in the order of the
    // options.
    for (const std::string& word : pool)
    {
        if (word == "chair" || word == "table" || word == "sofa")
        {
            picked.push_back(word);
            const bool wasShown = std::find(shown.begin(), shown.end(), word) != shown.end();
            hits += wasShown ? 1 : 0;
            if (!wasShown)
            {
                falseWords.push_back(word);
            }
        }
    }
    // Stops here if the pool lacks one of the three words, since the comparisons below would then
    // say nothing about the picks.
    ASSERT_EQ(picked.size(), 3u);
    EXPECT_EQ(Strings(record["SelectedWords"]), picked);
    EXPECT_EQ(Strings(record["FalseMemoryWords"]), falseWords);
    // Each false word cancels a hit and the result never falls below zero. Two hits and one false
    // word give (2 - 1) / 13, about 0.077; one hit and two false words give -1 / 13, which becomes
    // 0.
    const float accuracy = std::clamp(static_cast<float>(hits - static_cast<int>(falseWords.size())) /
                                          static_cast<float>(shown.size()),
                                      0.0f, 1.0f);
    EXPECT_EQ(record["Accuracy"].get<float>(), accuracy);
    // By the script's waits the press came 4 s after the options appeared, plus the frames of the three taps.
    EXPECT_GT(record["ResponseTime"].get<float>(), 4.0f);
    EXPECT_LT(record["ResponseTime"].get<float>(), 4.5f);
    EXPECT_FALSE(record["Cheats"].get<bool>());
    EXPECT_EQ(record["WordDisplayRate"].get<float>(), 1.0f);
}

TEST_F(MemoryListPlayTest, TheSameSeedShowsTheSameWordsInTheSameOrderAndAnotherSeedOthers)
{
    // The script picks no word, so it works with whatever list a seed deals.
    const std::string script = WriteScript("answer.txt", "wait 1\n"
                                                         "tap-text \"Memory list\"\n"
                                                         "wait 0.5\n"
                                                         "tap-text \"Play\"\n"
                                                         "wait 1\n"
                                                         "tap-text \"Got it\"\n"
                                                         "wait 22\n"
                                                         "tap-text \"Done\"\n"
                                                         "wait 1\n");
    const nlohmann::json first = Answers(RecordList(Play(script, 11, "first")));
    const nlohmann::json second = Answers(RecordList(Play(script, 11, "second")));
    const nlohmann::json other = Answers(RecordList(Play(script, 12, "other")));
    ASSERT_EQ(first.size(), 1u);
    // The whole answers are compared, response time included, so equal seeds must repeat the
    // timing as well as the words.
    EXPECT_EQ(first, second);
    ASSERT_EQ(other.size(), 1u);
    // A different order of the same words is enough to pass, since arrays compare element by
    // element.
    EXPECT_NE(other[0][1], first[0][1]);
}

// Both study files played to their end by script in each language, the labels tapped as that language shows
// them.
class StudyPlayTest : public MemoryListPlayTest, public ::testing::WithParamInterface<const char*>
{
protected:
    // The label of a text id in the run's language.
    static std::string Label(const std::string& inId)
    {
        // Searches each file of the folder until one entry has both the id and the language. The
        // files are visited in no fixed order, so an id that occurs in two of them could give
        // either text.
        for (const fs::directory_entry& file : fs::directory_iterator(SOLVENNE_SOURCE_DIR "/assets/texts"))
        {
            std::ifstream stream(file.path());
            const nlohmann::json texts = nlohmann::json::parse(stream);
            for (const nlohmann::json& text : texts["SimpleLocalizedText"])
            {
                if (text["id"] != inId)
                {
                    continue;
                }
                for (const nlohmann::json& localization : text["Localizations"])
                {
                    if (localization["Language"] == GetParam())
                    {
                        return localization["Text"];
                    }
                }
            }
        }
        // Reached when the id is unknown or has no text in this language; the test goes on with an
        // empty label but is already marked as failed.
        ADD_FAILURE() << "no text " << inId;
        return "";
    }

    static int LanguageNumber()
    {
        // Held as a string so that == compares the characters and not the pointers. Any name other
        // than the first three gives 3, which is right only while the suite's fourth language is
        // the sole remaining one.
        const std::string language = GetParam();
        return language == "English" ? 0 : language == "Chinese" ? 1 : language == "Malay" ? 2 : 3;
    }

    static std::string Profile()
    {
        // Both settings take the same number, so the labels tapped and the words dealt share a
        // language: Malay writes 2 for each. The participant ID is the one hashed in the
        // recognition test, and the two must change together.
        const std::string language = std::to_string(LanguageNumber());
        return R"({"FirstStart": false, "ParticipantID": "P-7", "DisplayLanguage": )" + language +
               R"(, "GameLanguage": )" + language + "}";
    }

    // The word pools of the game language, in their order, with the number of words of each.
    static std::vector<std::pair<std::string, int>> Pools()
    {
        std::ifstream languagesFile(SOLVENNE_SOURCE_DIR "/assets/languages.json");
        std::ifstream poolsFile(SOLVENNE_SOURCE_DIR "/assets/wordpools.json");
        const nlohmann::json languages = nlohmann::json::parse(languagesFile);
        const nlohmann::json pools = nlohmann::json::parse(poolsFile);
        std::vector<std::pair<std::string, int>> found;
        for (const nlohmann::json& language : languages["Language"])
        {
            if (language["Language"] != GetParam())
            {
                continue;
            }
            // The language's own list of ids drives the search, so the result keeps that order
            // whatever the order in wordpools.json. The recognition test indexes into it to
            // predict which lists are dealt.
            for (const nlohmann::json& id : language["WordPools"])
            {
                for (const nlohmann::json& pool : pools["WordPool"])
                {
                    if (pool["id"] == id)
                    {
                        const std::string text = pool["Pool"];
                        // The words are separated by commas, so a pool of "a,b,c" has two commas
                        // and counts as 3.
                        found.emplace_back(id,
                                           static_cast<int>(std::count(text.begin(), text.end(), ',')) + 1);
                    }
                }
            }
        }
        return found;
    }

    // The quotes keep a label with spaces together as one argument, and the line break ends the
    // command.
    static std::string Tap(const std::string& inLabel) { return "tap-text \"" + inLabel + "\"\n"; }
};

TEST_P(StudyPlayTest, TheShippedStudyPlaysAListAndRecordsItsItems)
{
    // No option is passed to the program, so this run plays the study it uses by default.
    const std::string script =
        WriteScript("select.txt", "wait 1\n" + Tap(Label("Home_MemoryList")) + "wait 0.5\n" +
                                      Tap(Label("Home_Play")) + "wait 1\n" + Tap(Label("Message_GotIt")) +
                                      "wait 22\n" + Tap(Label("MemoryList_Done")) + "wait 3.5\n" +
                                      Tap(Label("Score_Continue")) + "wait 1\n");
    const nlohmann::json file = Play(script, 5, "select", "", Profile());
    const nlohmann::json& records = RecordList(file);
    // A missing record ends the test here, before records[0] is read.
    ASSERT_GE(records.size(), 1u) << file.dump(2);
    const nlohmann::json& record = records[0];
    EXPECT_EQ(record["StudyId"], "Solvenne");
    EXPECT_EQ(record["TestMode"], "select");
    EXPECT_EQ(record["ListIndex"], 1);
    EXPECT_EQ(record["ListCount"], 1);
    // Equal sizes are required before the loop, which uses one index for both arrays.
    ASSERT_EQ(record["Items"].size(), record["WordPool"].size());
    int critical = 0;
    for (std::size_t i = 0; i < record["Items"].size(); ++i)
    {
        const nlohmann::json& item = record["Items"][i];
        EXPECT_EQ(item["Word"], record["WordPool"][i]);
        // The script goes from the words to Done without a tap on an option, so each item must be
        // unseen and have neither a time nor a rating.
        EXPECT_FALSE(item["Seen"].get<bool>());
        EXPECT_TRUE(item["Time"].is_null()) << "never tapped";
        EXPECT_TRUE(item["Confidence"].is_null());
        critical += item["Kind"] == "Critical" ? 1 : 0;
    }
    EXPECT_EQ(critical, 1);
}

TEST_P(StudyPlayTest, TheRecognitionStudyPlaysASessionOfThreeListsToItsEnd)
{
    const std::vector<std::pair<std::string, int>> pools = Pools();
    ASSERT_GE(pools.size(), 3u);
    const int start = static_cast<int>(
        [&]
        {
            // The balanced order: FNV-1a of the participant ID picks the first list.
            std::uint32_t hash = 2166136261u;
            // Must be the ParticipantID written by Profile, otherwise the start computed here is
            // not the one the program uses.
            for (const char character : std::string("P-7"))
            {
                // The exclusive or comes before the multiplication, and the 32-bit product wraps
                // around, as this hash requires. The cast keeps a negative char from setting the
                // upper bits.
                hash ^= static_cast<unsigned char>(character);
                hash *= 16777619u;
            }
            return hash % static_cast<std::uint32_t>(pools.size());
        }());
    std::string script = "wait 1\n" + Tap(Label("Home_MemoryList")) + "wait 0.5\n" + Tap(Label("Home_Play"));
    std::vector<int> testSizes;
    for (int list = 0; list < 3; ++list)
    {
        // The lists follow one another from the start and wrap at the end: with 8 pools and a
        // start of 6, the session plays 6, 7 and 0.
        const int words =
            pools[static_cast<std::size_t>((start + list) % static_cast<int>(pools.size()))].second;
        // Each test holds the pool's words and six more, the unrelated items counted at the end: a
        // pool of 15 gives 21 answers.
        testSizes.push_back(words + 6);
        // The wait grows with the list, two seconds a word and one more: 15 words wait 31 seconds.
        script += "wait 1\n" + Tap(Label("Message_GotIt")) + "wait " + std::to_string(1 + 2 * words) + "\n";
        // The list's bar, empty through the test, is not shown with it.
        script += "expect-hidden \"Menu/Panels/MemoryList/List Progress\"\n";
        // Every other word "Seen", rated 3 and remembered; the others "Not seen", rated 2.
        for (int i = 0; i < words + 6; ++i)
        {
            // Only a "Seen" answer is followed by the remember question, so even items take three
            // taps and odd ones two. The pauses between the taps also keep the recorded times
            // apart, which the strict comparisons below need.
            script += i % 2 == 0 ? Tap(Label("MemoryList_Seen")) + "wait 0.2\n" + Tap("3") + "wait 0.2\n" +
                                       Tap(Label("MemoryList_Remember")) + "wait 0.2\n"
                                 : Tap(Label("MemoryList_NotSeen")) + "wait 0.2\n" + Tap("2") + "wait 0.2\n";
        }
        // Continue is tapped after the last list too, which leads to the end of the session
        // instead of another tutorial.
        script += "wait 3.5\n" + Tap(Label("Score_Continue"));
    }
    // The session is over: nothing to pause, and the list's bar is back.
    script += "wait 1\nexpect-hidden \"Menu/Panels/MemoryList/Pause\"\n"
              "expect-visible \"Menu/Panels/MemoryList/List Progress\"\n";
    // Ends by going Home and opening the memory list entry again, so the way back is part of what
    // the script has to complete.
    script += "wait 1\n" + Tap(Label("Menu_Home")) + "wait 1\n" + Tap(Label("Home_MemoryList"));
    const nlohmann::json file =
        Play(WriteScript("recognition.txt", script), 5, "recognition",
             "--study '" SOLVENNE_SOURCE_DIR "/docs/studies/recognition.json'", Profile());
    const nlohmann::json& records = RecordList(file);
    ASSERT_EQ(records.size(), 3u) << file.dump(2);
    for (int list = 0; list < 3; ++list)
    {
        SCOPED_TRACE(list);
        const nlohmann::json& record = records[static_cast<std::size_t>(list)];
        EXPECT_EQ(record["StudyId"], "Recognition-Pilot");
        EXPECT_EQ(record["TestMode"], "old-new");
        // ListIndex counts from 1, while the loop counts from 0.
        EXPECT_EQ(record["ListIndex"], list + 1);
        EXPECT_EQ(record["ListCount"], 3);
        EXPECT_EQ(record["WordDisplayRate"].get<float>(), 1.5f);
        const nlohmann::json& items = record["Items"];
        // The loop below expects the alternating answers of the script, so the number of items
        // must first match the number of answers given.
        ASSERT_EQ(items.size(), static_cast<std::size_t>(testSizes[static_cast<std::size_t>(list)]));
        std::vector<std::string> seen;
        int unrelated = 0;
        for (std::size_t i = 0; i < items.size(); ++i)
        {
            const nlohmann::json& item = items[i];
            const bool answeredSeen = i % 2 == 0;
            EXPECT_EQ(item["Seen"].get<bool>(), answeredSeen);
            EXPECT_EQ(item["Confidence"], answeredSeen ? 3 : 2);
            // A default-constructed json value is null, which is what an item answered "Not seen"
            // must hold here.
            EXPECT_EQ(item["RememberKnow"], answeredSeen ? nlohmann::json("Remember") : nlohmann::json());
            EXPECT_GT(item["Time"].get<float>(), 0.0f);
            // The rating is asked after the answer, and the remember question after the rating, so
            // each later time must be strictly greater.
            EXPECT_GT(item["ConfidenceTime"].get<float>(), item["Time"].get<float>());
            if (answeredSeen)
            {
                seen.push_back(item["Word"]);
                EXPECT_GT(item["RememberKnowTime"].get<float>(), item["ConfidenceTime"].get<float>());
            }
            unrelated += item["Kind"] == "Unrelated" || item["Kind"] == "UnrelatedCritical" ? 1 : 0;
        }
        // Both unrelated kinds together make up the six items added to the pool's words.
        EXPECT_EQ(unrelated, 6);
        // The words answered "Seen" must be stored in the order in which they were tested.
        EXPECT_EQ(Strings(record["SelectedWords"]), seen);
    }
}

// These names serve as test name suffixes and as the keys looked up in the asset files, so they
// must be spelled exactly as the files spell them.
INSTANTIATE_TEST_SUITE_P(Languages, StudyPlayTest, ::testing::Values("English", "Chinese", "Malay", "Tamil"),
                         [](const ::testing::TestParamInfo<const char*>& inInfo)
                         { return std::string(inInfo.param); });
} // namespace
