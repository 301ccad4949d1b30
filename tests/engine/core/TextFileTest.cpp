/*
 * Checks how text files are read, written and tidied up under awkward conditions on a POSIX
 * system: special files, a very large file, a size limit, leftover temporaries and folders that
 * refuse new files. Each test gets a fresh folder, which TearDown removes with its contents.
 * Conditions that would change the whole process, such as a lowered limit or dropped root rights,
 * are set in a child process. The function run there returns an empty string for success, or a
 * text saying what went wrong, for the parent to compare.
 */
#include "engine/core/TextFile.h"
#include "ChildProcess.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace
{
class TextFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "solvenne-textfile-XXXXXX").string();
        // mkdtemp writes the unique name over the X characters in place, so the string is the
        // folder's path only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
    }
    void TearDown() override { fs::remove_all(_folder); }

    std::string PathOf(const std::string& inName) const { return _folder + "/" + inName; }

    static void WriteText(const std::string& inPath, const std::string& inText)
    {
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // when the function returns.
        std::ofstream(inPath, std::ios::binary) << inText;
    }

    std::string _folder;
};

// A process id that ran a moment ago and has ended.
pid_t EndedProcess()
{
    const pid_t child = ::fork();
    // The child leaves through _exit, which skips the exit handlers and the flushing of stdio
    // buffers copied from the parent.
    if (child == 0)
    {
        ::_exit(0);
    }
    // Waiting also reaps the child: until then its id belongs to a zombie and still counts as an
    // existing process.
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}
} // namespace

// Paths in a file's place that are not text files: each is refused at once with a message naming it,
// instead of blocking on a pipe or filling the memory from a device.
TEST_F(TextFileTest, ReadRefusesWhatIsNotARegularFile)
{
    ASSERT_EQ(::mkfifo(PathOf("pipe.json").c_str(), 0644), 0);
    // The link has to be followed before the type is judged: the message expected below speaks of
    // a device, not of a link.
    fs::create_symlink("/dev/zero", PathOf("zero.json"));
    fs::create_directory(PathOf("folder.json"));

    const struct
    {
        const char* Name;
        const char* Problem;
    } cases[] = {
        {"pipe.json", "it is a named pipe, not a regular file"},
        {"zero.json", "it is a device, not a regular file"},
        {"folder.json", "it is a folder, not a regular file"},
    };
    for (const auto& testCase : cases)
    {
        try
        {
            TextFile::Read(PathOf(testCase.Name));
            ADD_FAILURE() << testCase.Name << " was read";
        }
        catch (const UnsuitableFileError& error)
        {
            EXPECT_EQ(std::string(error.what()),
                      "Cannot read " + PathOf(testCase.Name) + ": " + testCase.Problem);
        }
    }
}

// A long history is a sound file however large: the reader once refused files above 256 MB.
TEST_F(TextFileTest, ReadTakesAFileOfAnySize)
{
    constexpr std::uintmax_t size = std::uintmax_t{256} * 1024 * 1024 + 1;
    std::ofstream(PathOf("huge.json")).close();
    // Resizing extends the empty file with zero bytes, so the test need not write all 268435457 of
    // them.
    fs::resize_file(PathOf("huge.json"), size);

    const std::optional<std::string> text = TextFile::Read(PathOf("huge.json"));

    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->size(), size);
}

TEST_F(TextFileTest, ReadFollowsALinkToARegularFile)
{
    WriteText(PathOf("real.json"), "{}");
    fs::create_symlink(PathOf("real.json"), PathOf("link.json"));
    EXPECT_EQ(TextFile::Read(PathOf("link.json")), "{}");
    // A missing file gives an empty optional, not the exception thrown for unsuitable ones.
    EXPECT_EQ(TextFile::Read(PathOf("missing.json")), std::nullopt);
}

// A file size limit sends SIGXFSZ, which would end the process in the middle of a save; the write must fail
// as a full disk makes it fail, with the old file whole and no temporary file left.
TEST_F(TextFileTest, AFileSizeLimitFailsTheWriteInsteadOfEndingTheProcess)
{
    const std::string path = PathOf("GameData.json");
    WriteText(path, "old");
    // A limit set in the test process would stay for later tests, and an unprivileged process
    // cannot raise a lowered hard limit again.
    const std::string result = RunInChildProcess(
        [&]() -> std::string
        {
            const rlimit limit{1024, 1024};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            {
                return "no file size limit";
            }
            try
            {
                TextFile::WriteAtomically(path, std::string(4096, 'x'));
                return "the write went through";
            }
            catch (const std::runtime_error& error)
            {
                const std::string message = error.what();
                return message.find("failed at step 'write'") != std::string::npos &&
                               message.find("File too large") != std::string::npos
                           ? ""
                           : "unexpected message: " + message;
            }
        });
    EXPECT_EQ(result, "");
    EXPECT_EQ(TextFile::Read(path), "old");
    // The one entry is GameData.json itself, so the failed write has removed its temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(_folder), fs::directory_iterator()), 1);
}

TEST_F(TextFileTest, StaleTemporaryFilesOfEndedProcessesAreRemovedAndNothingElse)
{
    // Three kinds of process id: one that has ended, the parent's, which is still running, and our
    // own.
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getppid());
    const std::string own = std::to_string(::getpid());
    const std::vector<std::string> stale = {"GameData.json.tmp-" + ended + "-0",
                                            "MatchingPacketData.json.tmp-" + ended + "-17"};
    // Each of these fails one condition for removal: the process is still alive, the number at the
    // end is absent or not numeric, the process id is not numeric, nothing stands before ".tmp-",
    // or the name has no such part at all.
    const std::vector<std::string> kept = {"GameData.json",
                                           "GameData.json.tmp-" + running + "-3",
                                           "GameData.json.tmp-" + own + "-4",
                                           "GameData.json.tmp-" + ended,
                                           "GameData.json.tmp-" + ended + "-x",
                                           "notes.tmp-abc-1",
                                           ".tmp-" + ended + "-1",
                                           "GameData.json.unreadable-20260101T000000Z"};
    for (const auto& name : stale)
    {
        WriteText(PathOf(name), "partial");
    }
    for (const auto& name : kept)
    {
        WriteText(PathOf(name), "keep");
    }
    // A folder and a link of that form are not our temporary files.
    fs::create_directory(PathOf("Folder.tmp-" + ended + "-2"));
    fs::create_symlink(PathOf("GameData.json"), PathOf("Link.json.tmp-" + ended + "-5"));

    EXPECT_EQ(TextFile::RemoveStaleTemporaries(_folder), 2);

    for (const auto& name : stale)
    {
        EXPECT_FALSE(fs::exists(PathOf(name))) << name;
    }
    for (const auto& name : kept)
    {
        EXPECT_TRUE(fs::exists(PathOf(name))) << name;
    }
    EXPECT_TRUE(fs::is_directory(PathOf("Folder.tmp-" + ended + "-2")));
    // is_symlink looks at the link itself, whereas exists would follow it to GameData.json.
    EXPECT_TRUE(fs::is_symlink(PathOf("Link.json.tmp-" + ended + "-5")));
}

TEST_F(TextFileTest, AFolderWhereNoFileCanBeCreatedIsDescribed)
{
    EXPECT_EQ(TextFile::CreateProblem(_folder), std::nullopt);
    // The question must leave no trace: a file created to find the answer has to be gone again.
    EXPECT_EQ(std::distance(fs::directory_iterator(_folder), fs::directory_iterator()), 0);

    WriteText(PathOf("file"), "x");
    EXPECT_EQ(TextFile::CreateProblem(PathOf("file/data")),
              "no file can be created in " + PathOf("file/data") + ": Not a directory");

    fs::create_directory(PathOf("locked"));
    // Owner write permission is left out, and creating an entry in a folder requires it.
    fs::permissions(PathOf("locked"), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                          fs::perms::others_exec);
    // mkdtemp makes the folder accessible to its owner alone, so a child that has become another
    // user needs read and search permission here to reach the locked folder inside.
    fs::permissions(_folder, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    const std::string result = RunInChildProcess(
        [&]() -> std::string
        {
            // Root may write regardless of permission bits, so the refusal shows only once those
            // rights are given up.
            if (!GiveUpRoot())
            {
                return "cannot give up root";
            }
            const auto problem = TextFile::CreateProblem(PathOf("locked"));
            // An empty optional is unequal to any string, so finding no problem also ends in the
            // failure text.
            return problem == "no file can be created in " + PathOf("locked") + ": Permission denied"
                       ? ""
                       : "found " + problem.value_or("no problem");
        });
    EXPECT_EQ(result, "");
}
