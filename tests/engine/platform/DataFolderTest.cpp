/*
 * Checks how the data folder is chosen, created, tested for writing and tidied. The order of
 * choice is an explicit folder, then the environment variable, then the platform's own place.
 * Resolve can be called again and again, so its tests run in the test process, while Path keeps
 * its first answer and is tested in a child process. The function run in the child returns an
 * empty string for success or a sentence about what went wrong, which the parent compares with "".
 * Files are made below a temporary directory that a test gets for itself.
 */
#include "engine/platform/DataFolder.h"
#include "engine/core/LogCapture.h"
#include "tests/engine/core/ChildProcess.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace fs = std::filesystem;

namespace
{
// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* inName, const std::optional<std::string>& inValue) : _name(inName)
    {
        // The value is copied before Apply runs, because setenv and unsetenv may invalidate the
        // pointer from getenv. A variable that was not set leaves _old empty, so the destructor
        // removes it instead of setting it to "".
        if (const char* old = std::getenv(inName))
        {
            _old = old;
        }
        Apply(inValue);
    }
    ~ScopedEnvironment() { Apply(_old); }

private:
    // No value means the variable is removed, which is not the same as setting it to an empty
    // string.
    void Apply(const std::optional<std::string>& inValue)
    {
        if (inValue)
        {
            ::setenv(_name, inValue->c_str(), 1);
        }
        else
        {
            ::unsetenv(_name);
        }
    }

    // The pointer is kept, not the text, so the name must outlive this object; the tests pass
    // constants and literals.
    const char* _name;
    std::optional<std::string> _old;
};

class DataFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "solvenne-folder-XXXXXX").string();
        // mkdtemp writes the final name over the six X characters, so it needs a buffer it may
        // change, and pattern holds the real path afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _root = pattern;
    }
    void TearDown() override { fs::remove_all(_root); }

    std::string _root;
};
} // namespace

TEST_F(DataFolderTest, TheOverrideWinsOverTheEnvironment)
{
    ScopedEnvironment environment(DataFolder::ENVIRONMENT_VARIABLE, _root + "/from-environment");
    EXPECT_EQ(DataFolder::Resolve(_root + "/from-command-line"), _root + "/from-command-line");
    // An empty argument means that no folder was asked for, so the next source in the order is
    // used.
    EXPECT_EQ(DataFolder::Resolve(""), _root + "/from-environment");
}

TEST_F(DataFolderTest, TheFolderIsCreatedAndHasNoTrailingSeparator)
{
    ScopedEnvironment environment(DataFolder::ENVIRONMENT_VARIABLE, std::nullopt);
    // Neither a nor b exists yet, so both levels must be made, and both trailing slashes must go.
    const std::string folder = DataFolder::Resolve(_root + "/a/b//");
    EXPECT_EQ(folder, _root + "/a/b");
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(DataFolderTest, ARelativeFolderBecomesAbsolute)
{
    // The working directory belongs to the whole process. It is put back before the check, so
    // neither later tests nor TearDown run from inside the temporary directory.
    const fs::path previous = fs::current_path();
    fs::current_path(_root);
    const std::string folder = DataFolder::Resolve("relative");
    fs::current_path(previous);
    EXPECT_EQ(folder, _root + "/relative");
}

TEST_F(DataFolderTest, WithoutAChoiceThePlatformFolderIsUsed)
{
    ScopedEnvironment environment(DataFolder::ENVIRONMENT_VARIABLE, std::nullopt);
    // Moves the platform's base folder into the temporary directory, so the test leaves the user's
    // own data alone.
    ScopedEnvironment xdg("XDG_DATA_HOME", _root);
    const std::string folder = DataFolder::Resolve("");
    EXPECT_EQ(folder, _root + "/Dravik/Solvenne");
    EXPECT_TRUE(fs::is_directory(folder));
}

// The path is fixed once per process, so each test of Path() runs in a process of its own.
TEST_F(DataFolderTest, ThePathIsFixedOnceInUse)
{
    const std::string result = RunInChildProcess(
        [&]() -> std::string
        {
            // Must come before the first call of Path, which settles the folder.
            DataFolder::SetOverride(_root + "/first");
            const std::string first = DataFolder::Path();
            // Capturing starts after the first Path, so the message looked for below comes from
            // the second override.
            LogCapture log;

            DataFolder::SetOverride(_root + "/second");

            if (DataFolder::Path() != first || first != _root + "/first")
            {
                return "the path moved to " + DataFolder::Path();
            }
            // The rejected folder must not be created either; a warning alone is not enough.
            if (!log.ContainsSubstring("is ignored") || fs::exists(_root + "/second"))
            {
                return "the second folder was not ignored";
            }
            return DataFolder::IsWritable() && DataFolder::WriteProblem().empty() ? "" : "not writable";
        });
    EXPECT_EQ(result, "");
}

// The game still starts and can tell the player where the folder is that cannot be written.
TEST_F(DataFolderTest, AFolderThatCannotBeCreatedIsUsedButNotWritable)
{
    // A regular file where a parent directory is needed makes creation fail for the superuser too,
    // which taking away permissions would not do.
    std::ofstream(_root + "/file") << "x";
    const std::string folder = _root + "/file/data";
    const std::string result = RunInChildProcess(
        [&]() -> std::string
        {
            LogCapture log;
            DataFolder::SetOverride(folder);
            if (DataFolder::Path() != folder || DataFolder::IsWritable())
            {
                return "the folder is taken for writable";
            }
            // The end of the message is the system's own text for ENOTDIR, and the whole line is
            // compared, so a new wording must be changed here as well.
            const std::string expected =
                "Nothing can be saved: no file can be created in " + folder + ": Not a directory";
            if (DataFolder::WriteProblem() != expected || !log.Contains(eLogLevel::Error, expected))
            {
                return "unexpected problem: " + DataFolder::WriteProblem();
            }
            // Once the obstacle is gone, a new check finds the folder writable.
            fs::remove(_root + "/file");
            fs::create_directories(folder);
            return DataFolder::CheckWritable() && DataFolder::WriteProblem().empty() ? ""
                                                                                     : "still not writable";
        });
    EXPECT_EQ(result, "");
}

TEST_F(DataFolderTest, TheFirstUseRemovesTemporaryFilesOfInterruptedSaves)
{
    // Gets the number of a process that no longer runs. The parent waits for it, because a child
    // that has ended but was not waited for still holds its number.
    const pid_t ended = ::fork();
    // _exit leaves the child at once, without running exit handlers or flushing output buffers
    // copied from the parent.
    if (ended == 0)
    {
        ::_exit(0);
    }
    ::waitpid(ended, nullptr, 0);
    // With process number 4711 the name is GameData.json.tmp-4711-0. The content is cut off in the
    // middle, as after an interrupted save.
    const std::string stale = _root + "/GameData.json.tmp-" + std::to_string(ended) + "-0";
    std::ofstream(stale) << "{ \"XP\": ";
    std::ofstream(_root + "/GameData.json") << "{}";
    const std::string result = RunInChildProcess(
        [&]() -> std::string
        {
            LogCapture log;
            DataFolder::SetOverride(_root);
            // The result is not needed; the first use itself does the clean-up.
            DataFolder::Path();
            return log.Contains(eLogLevel::Info,
                                "Removed 1 temporary files of interrupted saves from " + _root)
                       ? ""
                       : "not logged";
        });
    EXPECT_EQ(result, "");
    // The child did the removing, but the files are shared with the parent, so the result is
    // visible here. The finished save must stay.
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(_root + "/GameData.json"));
}
