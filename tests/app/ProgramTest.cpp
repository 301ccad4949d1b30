/*
 * Starts the built program as a child process through a shell and judges it from outside, by its
 * exit code, its printed output and the files it leaves. Each test first fills a temporary folder
 * with scripts, assets or saved data, then calls the fixture's run method and checks the result.
 * The command changes into that folder, so relative paths in arguments and messages refer to it. A
 * test that runs the program twice keeps the folder between the runs, which is how state saved by
 * one process reaches the next.
 */
#include "ResearchDbProcess.h"
#include "engine/platform/FolderLock.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// ExitCode keeps -1 when the command could not be started or its shell did not exit normally. The
// tests expect 0, 1 or 2, so -1 cannot pass for a result.
struct Outcome
{
    int ExitCode = -1;
    std::string Output;
};

// The program run as a tester runs it, headless, in a folder of its own.
class ProgramTest : public ::testing::Test
{
protected:
    // Anything left under the same name by an earlier run is removed first, so the files a test
    // finds were made by that test. The data folder is created here because
    // WriteDeploymentSettings opens its file directly and a stream creates no folders.
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps apart the same test run from several build folders at once.
        _folder = fs::temp_directory_path() /
                  ("solvenne_program_" + std::to_string(getpid()) + "_" + std::string(test->name()));
        fs::remove_all(_folder);
        fs::create_directories(_folder / "data");
    }

    void TearDown() override { fs::remove_all(_folder); }

    // Blocks until the program ends, so its files can be checked as soon as this returns. The
    // arguments go to the shell unquoted: a caller must quote a value with spaces itself.
    Outcome Run(const std::string& inArguments) const
    {
        // SOLVENNE_PROGRAM must be a string literal, as it is joined to its neighbours at compile
        // time. The single quotes keep paths with spaces whole, and && skips the program if the
        // folder cannot be entered. SDL's dummy audio driver lets it run without a sound device,
        // and 2>&1 puts error messages into the same pipe as normal output.
        const std::string command = "cd '" + _folder.string() +
                                    "' && SDL_AUDIODRIVER=dummy '" SOLVENNE_PROGRAM
                                    "' --data-dir data --seed 7 " +
                                    inArguments + " 2>&1";
        Outcome outcome;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr)
        {
            ADD_FAILURE() << "cannot run " << command;
            return outcome;
        }
        char buffer[4096];
        // A line longer than 4095 characters arrives in several pieces, which appending joins
        // again. Reading to the end before pclose also keeps the program from blocking on a full
        // pipe.
        while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr)
        {
            outcome.Output += buffer;
        }
        // pclose returns a wait status, not the exit code itself: on Linux an exit code of 2
        // arrives as 512, and WEXITSTATUS turns it back into 2.
        const int status = pclose(pipe);
        outcome.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return outcome;
    }

    // Replaces a file that already exists, so a test can reuse a script name for its next run. The
    // stream is a temporary that closes at the end of its statement, so the text is written out
    // before a following Run.
    void Write(const std::string& inName, const std::string& inText) const
    {
        fs::create_directories((_folder / inName).parent_path());
        std::ofstream(_folder / inName) << inText;
    }

    const fs::path& Folder() const { return _folder; }

private:
    fs::path _folder;
};

TEST_F(ProgramTest, AHeadlessScriptRunPlaysTheGalleryAndSavesTheScreenshot)
{
    // One screenshot is asked for by the script and the other by the command line, so two separate
    // ways of saving are checked in one run.
    Write("play.txt", "tap \"Gallery/Controls/Tap Button\"\n"
                      "expect-text \"Gallery/Controls/Tap Count\" \"Taps: 1\"\n"
                      "screenshot during.png\n"
                      "wait 0.5\n");
    const Outcome outcome = Run("--headless --scene Gallery --script play.txt --screenshot after.png");
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Output;
    EXPECT_TRUE(fs::exists(Folder() / "during.png"));
    EXPECT_TRUE(fs::exists(Folder() / "after.png"));
    EXPECT_NE(outcome.Output.find("Random seed 7"), std::string::npos) << outcome.Output;
}

TEST_F(ProgramTest, AFailingScriptEndsTheRunWithTheLineAndANonZeroExit)
{
    Write("play.txt", "# taps first\ntap \"Gallery/Controls/Tap Button\"\njump now\n");
    Outcome outcome = Run("--headless --scene Gallery --script play.txt");
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_NE(outcome.Output.find("solvenne: script failed: play.txt:3: jump now: unknown action 'jump'"),
              std::string::npos)
        << outcome.Output;

    // A well-formed script this time, so the failure comes from playing it. Each run is a new
    // process and this one taps nothing, hence the count of 0.
    Write("play.txt", "expect-text \"Gallery/Controls/Tap Count\" \"Taps: 3\"\n");
    outcome = Run("--headless --scene Gallery --script play.txt --screenshot never.png");
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_NE(outcome.Output.find("play.txt:1:"), std::string::npos) << outcome.Output;
    EXPECT_NE(outcome.Output.find("the text is \"Taps: 0\""), std::string::npos) << outcome.Output;
    EXPECT_FALSE(fs::exists(Folder() / "never.png"));

    outcome = Run("--headless --script missing.txt");
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_NE(outcome.Output.find("missing.txt:0: (file): the script file does not exist"), std::string::npos)
        << outcome.Output;
}

TEST_F(ProgramTest, ABadAssetStopsStartUpWithOneMessageNamingFileAssetAndField)
{
    // The JSON is well formed; only the value of WordCount is wrong, so the message has to come
    // from checking the field and not from the syntax.
    Write("assets/displaysettings.json",
          R"({ "DisplaySettings": [ { "id": "DisplaySettings", "WordCount": "many" } ] })");
    const Outcome outcome = Run("--headless --assets assets --screenshot never.png");
    EXPECT_EQ(outcome.ExitCode, 1) << outcome.Output;
    const auto line = outcome.Output.find("solvenne: the game's data cannot be loaded: ");
    // Must stop the test here, since substr throws when it is given npos as its start.
    ASSERT_NE(line, std::string::npos) << outcome.Output;
    const std::string message = outcome.Output.substr(line, outcome.Output.find('\n', line) - line);
    EXPECT_NE(message.find("displaysettings.json"), std::string::npos) << message;
    EXPECT_NE(message.find("DisplaySettings"), std::string::npos) << message;
    EXPECT_NE(message.find("WordCount"), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(Folder() / "never.png"));
}

TEST_F(ProgramTest, BrokenOrMissingAssetFoldersAndUnknownScenesAreReportedNotCrashedOn)
{
    struct Case
    {
        std::string Arguments;
        std::string Message;
    };
    // Cut off in the middle of an object, to give a syntax error, while the next file is valid
    // JSON under a type name that is refused.
    Write("broken/levels.json", "{ \"WordPool\": [ { \"id\": \"x\", ");
    Write("unknown/themes.json", R"({ "Theme": [] })");
    const Case cases[] = {
        {"--headless --assets nowhere", "Asset folder nowhere does not exist"},
        {"--headless --assets broken", "levels.json: JSON syntax error"},
        {"--headless --assets unknown", "themes.json: unknown asset type 'Theme'"},
        {"--headless --scene Moon", "there is no scene named 'Moon'"},
    };
    for (const Case& c : cases)
    {
        const Outcome outcome = Run(c.Arguments);
        EXPECT_EQ(outcome.ExitCode, 1) << c.Arguments << "\n" << outcome.Output;
        EXPECT_NE(outcome.Output.find(c.Message), std::string::npos) << outcome.Output;
    }
}

TEST_F(ProgramTest, AScriptSavedByAWindowsEditorPlaysAndABinaryOneIsRefusedWhereItGoesWrong)
{
    Write("play.txt", "\xEF\xBB\xBFtap-text \"Tap me 👆\"\r\n"
                      "expect-text \"Gallery/Controls/Tap Count\" \"Taps: 1\"\r\n");
    Outcome outcome = Run("--headless --scene Gallery --script play.txt");
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Output;

    // The length is given because the text holds a NUL, at which a plain C string would end: 7
    // characters for "wait 0" and its newline plus 10 for the second line make 17.
    Write("play.txt", std::string("wait 0\ntap\0 Menu\n", 17));
    outcome = Run("--headless --scene Gallery --script play.txt");
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_NE(outcome.Output.find("play.txt:2: tap\\x00 Menu: a control character (NUL, 0x00) at column 4"),
              std::string::npos)
        << outcome.Output;
}

TEST_F(ProgramTest, AWrongCommandLineShowsTheUsage)
{
    // Run has already passed --seed 7, so the bad value comes second and must still be refused.
    // Exit code 2 sets a wrong command line apart from the 1 of a failed run.
    const Outcome outcome = Run("--headless --seed soon");
    EXPECT_EQ(outcome.ExitCode, 2);
    EXPECT_NE(outcome.Output.find("--seed takes a whole number"), std::string::npos) << outcome.Output;
    EXPECT_NE(outcome.Output.find("usage: solvenne"), std::string::npos) << outcome.Output;
}
} // namespace

TEST_F(ProgramTest, ALinkTappedInAHeadlessRunIsOnlyLoggedNeverOpened)
{
    Write("data/PlayerData.json", R"({"FirstStart": false, "DisplayLanguage": 0})");
    Write("data/DeploymentSettings.json", R"({"links": {"Study": "https://example.org/study"}})");
    Write("play.txt", "wait 3\ntap Menu/BottomBar/Profile\nwait 0.5\ntap-name AboutTheStudy\nwait 0.2\n");
    const Outcome outcome = Run("--headless --script play.txt");
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Output;
    EXPECT_NE(outcome.Output.find("Headless: not opening the link"), std::string::npos) << outcome.Output;
    // The absence of this message shows that no attempt to open the link was made and failed.
    EXPECT_EQ(outcome.Output.find("Could not open the link"), std::string::npos) << outcome.Output;
}

namespace
{
// The deployment settings of the data folder, private to their owner as a file with a password must be.
void WriteDeploymentSettings(const fs::path& inFolder, uint16_t inPort)
{
    const fs::path path = inFolder / "data" / "DeploymentSettings.json";
    std::ofstream(path) << nlohmann::json{{"server", "127.0.0.1"},
                                          {"port", inPort},
                                          {"login", ResearchDbProcess::LOGIN},
                                          {"password", ResearchDbProcess::PASSWORD},
                                          {"encryption", "off"}}
                               .dump();
    // Replaces the permissions instead of adding to them, so group and others are left with none.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
}

// A missing file gives a null value and malformed JSON a discarded one. Calling value() on either
// throws, so the test that reads through this fails in both cases.
nlohmann::json ReadJson(const fs::path& inPath)
{
    std::ifstream file(inPath);
    return file ? nlohmann::json::parse(file, nullptr, false) : nlohmann::json();
}
} // namespace

TEST_F(ProgramTest, AFailedSendIsRetriedSilentlyAtTheNextStart)
{
    Write("data/PlayerData.json",
          R"({"ParticipantID": "P-7", "FakeGUID": "0123456789abcdef0123456789abcdef", "FirstStart": false})");
    // A finished result still marked as not sent, which gives the first run something to send.
    Write("data/MemoryListPacketData.json", R"({"Items": [{"GUID": "0123456789abcdef0123456789abcdef",
        "ParticipantID": "P-7", "Language": "English", "WordPool": ["bed", "rest"], "WordsShown": ["bed"],
        "SelectedWords": ["bed"], "FalseMemoryWords": [], "Accuracy": 1.0, "ResponseTime": 2.5,
        "AverageAccuracy": 1.0, "AverageResponseTime": 2.5, "WordDisplayRate": 1.0, "Cheats": false,
        "Sent": false}]})");

    // The port comes from a database process whose scope ends before the settings are written. The
    // test relies on nothing answering there any more.
    uint16_t closedPort = 0;
    {
        ResearchDbProcess gone;
        closedPort = gone.Port();
    }
    WriteDeploymentSettings(Folder(), closedPort);
    Write("send.txt", "wait 3\ntap Menu/BottomBar/Profile\nwait 0.5\ntap-name SendData\nwait 0.5\n"
                      "tap-text \"Confirm\"\nwait 3\n");
    Outcome outcome = Run("--headless --script send.txt");
    // The script succeeds even though the send does not: the failure shows in the saved count, not
    // in the exit code.
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Output;
    EXPECT_EQ(ReadJson(Folder() / "data" / "Settings.json").value("FailedToShareData", 0), 1)
        << "the failure outlives the process\n"
        << outcome.Output;

    // The next start, with the database up and nothing tapped.
    ResearchDbProcess server;
    // Only the connection settings change. The unsent result and the failure count stay as the
    // first run left them.
    WriteDeploymentSettings(Folder(), server.Port());
    // No taps, so the row found below can only come from the retry at start.
    Write("idle.txt", "wait 3\n");
    outcome = Run("--headless --script idle.txt");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Output;
    EXPECT_NE(outcome.Output.find("Retrying send data"), std::string::npos) << outcome.Output;
    // Exactly one row also rules out that the result was stored twice.
    const auto rows = server.Rows("SELECT GUID, ParticipantID FROM WordMemoryData");
    ASSERT_EQ(rows.size(), 1u) << outcome.Output;
    EXPECT_EQ(rows[0][1], "P-7");
}

// Two games on one folder would overwrite each other's progress: while one holds the folder, a second one
// says so and ends without touching it.
TEST_F(ProgramTest, ASecondGameOnAFolderInUseSaysSoAndEnds)
{
    Write("play.txt", "wait 0.1\n");
    // The lock is held by the test process and must stay in scope until Run returns, because the
    // program has to meet it while starting.
    const auto held = FolderLock::TryTake((Folder() / "data").string(), FolderLock::eMode::Exclusive);
    ASSERT_TRUE(held);

    const Outcome second = Run("--headless --script play.txt");

    EXPECT_EQ(second.ExitCode, 1);
    EXPECT_NE(second.Output.find("is in use by another Solvenne"), std::string::npos) << second.Output;
    // SetUp left the data folder empty, so this file would show that the second game had written
    // to it.
    EXPECT_FALSE(fs::exists(Folder() / "data/PlayerData.json"));
}
