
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
        _folder = fs::temp_directory_path() /
                  ("solvenne_memorylist_" + std::to_string(getpid()) + "_" + std::string(test->name()));
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }

    void TearDown() override { fs::remove_all(_folder); }

    // Plays the script with the seed in a new data folder and gives the records of that run.
    nlohmann::json Play(const std::string& inScript, int inSeed, const std::string& inRun)
    {
        const fs::path data = _folder / inRun;
        fs::create_directories(data);
        const std::string command =
            "SDL_AUDIODRIVER=dummy '" SOLVENNE_PROGRAM "' --headless --scene Menu --data-dir '" +
            data.string() + "' --seed " + std::to_string(inSeed) + " --script '" + inScript + "' 2>&1";
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr)
        {
            ADD_FAILURE() << "cannot run " << command;
            return {};
        }
        char buffer[4096];
        while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr)
        {
            output += buffer;
        }
        const int status = pclose(pipe);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
        std::ifstream file(data / "MemoryListPacketData.json");
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_FALSE(text.str().empty()) << "no record file\n" << output;
        return text.str().empty() ? nlohmann::json() : nlohmann::json::parse(text.str());
    }

    std::string WriteScript(const std::string& inName, const std::string& inText) const
    {
        const fs::path path = _folder / inName;
        std::ofstream(path) << inText;
        return path.string();
    }

    static std::vector<std::string> Strings(const nlohmann::json& inArray)
    {
        return inArray.get<std::vector<std::string>>();
    }

    // The records of one run as the fields that a study reads, without the installation's identity.
    static nlohmann::json Answers(const nlohmann::json& inRecords)
    {
        nlohmann::json answers = nlohmann::json::array();
        for (const nlohmann::json& record : inRecords)
        {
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
    ASSERT_EQ(picked.size(), 3u);
    EXPECT_EQ(Strings(record["SelectedWords"]), picked);
    EXPECT_EQ(Strings(record["FalseMemoryWords"]), falseWords);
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
    EXPECT_EQ(first, second);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_NE(other[0][1], first[0][1]);
}
} // namespace
