/*
 * Runs the built program as a separate process and judges it from outside, by its exit code, its
 * output and the PlayerData.json it leaves behind. Play() starts it with a script, Profile() reads
 * the file and Field() picks a single value out of it. The starts within a test share one folder,
 * so their order matters: the second finds what the first saved.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// The program played by the scripts of tests/scenes/scripts, headless, in a data folder of its own that the
// two starts share.
class StartScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Ids are reused, so leftovers are removed before the folder is created.
        _folder = fs::temp_directory_path() / ("solvenne_starts_" + std::to_string(getpid()));
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }

    void TearDown() override { fs::remove_all(_folder); }

    // The exit code; the output goes to inOutput.
    int Play(const std::string& inScript, std::string& outOutput) const
    {
        // The quotes keep paths with spaces whole, and 2>&1 sends the error output through the
        // same pipe.
        const std::string command =
            "SDL_AUDIODRIVER=dummy '" SOLVENNE_PROGRAM "' --headless --seed 7 --data-dir '" +
            _folder.string() + "' --script '" SOLVENNE_SCRIPTS "/" + inScript + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr)
        {
            ADD_FAILURE() << "cannot run " << command;
            return -1;
        }
        char buffer[4096];
        while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr)
        {
            // Appends, so a caller that passes the same string again clears it first.
            outOutput += buffer;
        }
        const int status = pclose(pipe);
        // Anything but a normal exit becomes -1 and so cannot pass for the 0 that the test
        // asserts.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Profile() const
    {
        // If the file cannot be opened the text stays empty, and Field() then answers "<missing>".
        std::ifstream file(_folder / "PlayerData.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    static std::string Field(const std::string& inJson, const std::string& inName)
    {
        std::smatch match;
        // Matches strings and booleans only. A string keeps its quotes, so "AB12" comes back as
        // six characters, while false comes back bare; a number counts as missing.
        const std::regex pattern("\"" + inName + "\"\\s*:\\s*(\"[^\"]*\"|true|false)");
        return std::regex_search(inJson, match, pattern) ? match[1].str() : "<missing>";
    }

private:
    fs::path _folder;
};

TEST_F(StartScriptTest, AFirstStartAndALaterOneShareTheInstallationIdentifier)
{
    std::string output;
    ASSERT_EQ(Play("first_start.txt", output), 0) << output;
    EXPECT_NE(output.find("Scene 'Menu' is active"), std::string::npos) << output;
    const std::string first = Profile();
    const std::string guid = Field(first, "FakeGUID");
    EXPECT_TRUE(std::regex_match(guid, std::regex("\"[0-9a-f]{32}\""))) << first;
    EXPECT_EQ(Field(first, "ParticipantID"), "\"AB12\"");
    EXPECT_EQ(Field(first, "FirstStart"), "false");

    output.clear();
    ASSERT_EQ(Play("second_start.txt", output), 0) << output;
    const std::string second = Profile();
    EXPECT_EQ(Field(second, "FakeGUID"), guid);
    EXPECT_EQ(Field(second, "ParticipantID"), "\"AB12\"");
}
} // namespace
