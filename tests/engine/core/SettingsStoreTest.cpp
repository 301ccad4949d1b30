/*
 * Checks that integer settings persist in Settings.json and how the store copes with damaged
 * contents, failed writes and odd file types. Each test has its own temporary folder, and
 * SettingsStore, being static, is pointed at it by Open. Opening the same folder again plays the
 * part of a restart, as the values must then come from the file. A single bad value is left out
 * with a warning, while a file that is unusable as a whole is renamed and the store starts empty.
 */
#include "engine/core/SettingsStore.h"
#include "engine/core/LogCapture.h"
#include "engine/core/TextFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test
{
protected:
    fs::path folder;
    void SetUp() override
    {
        folder = fs::temp_directory_path() /
                 ("settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The name can repeat between runs, so leftovers of a run that was cut short are cleared
        // first.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(SettingsStoreTest, MissingKeyReadsZeroAndValuesSurviveReopening)
{
    SettingsStore::Open(folder.string());
    EXPECT_EQ(SettingsStore::GetInt("FailedToShareData"), 0);
    // HasKey tells a missing key from a stored 0, which GetInt alone cannot.
    EXPECT_FALSE(SettingsStore::HasKey("FailedToShareData"));
    SettingsStore::SetInt("FailedToShareData", 1);
    SettingsStore::SetInt("Other", -7);
    // No save call comes before this, so SetInt must have written the file itself; the same goes
    // for DeleteKey below.
    SettingsStore::Open(folder.string());
    EXPECT_EQ(SettingsStore::GetInt("FailedToShareData"), 1);
    EXPECT_EQ(SettingsStore::GetInt("Other"), -7);
    SettingsStore::DeleteKey("Other");
    SettingsStore::Open(folder.string());
    EXPECT_FALSE(SettingsStore::HasKey("Other"));
}

TEST_F(SettingsStoreTest, UnreadableFileIsMovedAsideNotOverwritten)
{
    const fs::path file = folder / "Settings.json";
    TextFile::WriteAtomically(file.string(), "{ not json");
    LogCapture log;
    SettingsStore::Open(folder.string());
    EXPECT_EQ(SettingsStore::GetInt("FailedToShareData"), 0);
    EXPECT_TRUE(log.ContainsSubstring("Settings.json.unreadable-"));
    int asideCount = 0;
    for (const auto& entry : fs::directory_iterator(folder))
    {
        // rfind with position 0 can match only at the start, so this is a test for a prefix; the
        // rest of the name is left open.
        if (entry.path().filename().string().rfind("Settings.json.unreadable-", 0) == 0)
        {
            ++asideCount;
            EXPECT_EQ(TextFile::Read(entry.path().string()).value(), "{ not json");
        }
    }
    EXPECT_EQ(asideCount, 1);
}

TEST_F(SettingsStoreTest, FailedWriteLeavesTheOldFileWhole)
{
    SettingsStore::Open(folder.string());
    SettingsStore::SetInt("Key", 1);
    const std::string before = TextFile::Read((folder / "Settings.json").string()).value();
    // Each pass makes one numbered step of the atomic write fail. SetInt must throw for each of
    // the five, and the file must still hold the value 1.
    for (int step = 1; step <= 5; ++step)
    {
        TextFile::SetFaultInjector([step](TextFile::eStep inStep)
                                   { return static_cast<int>(inStep) == step; });
        EXPECT_THROW(SettingsStore::SetInt("Key", 2), std::runtime_error) << "step " << step;
        // The injector is static too, so it is taken out before it can affect later writes.
        TextFile::SetFaultInjector(nullptr);
        EXPECT_EQ(TextFile::Read((folder / "Settings.json").string()).value(), before) << "step " << step;
    }
}

// A value that is not a 32-bit integer is never rounded or wrapped into one: it reads as missing, with a
// warning that names its key, and the other keys of the file are kept.
TEST_F(SettingsStoreTest, AValueThatIsNotAnIntegerInRangeIsMissingAndTheOtherKeysStay)
{
    // Value is the JSON text put in the file and Shown is how the warning prints it, which can
    // differ: 1e300 becomes 1e+300. 4294967297 is 2^32 + 1 and would wrap to 1; -2147483649 is one
    // below the smallest 32-bit integer.
    const struct
    {
        const char* Value;
        const char* Shown;
    } cases[] = {{"1.7", "1.7"},
                 {"4294967297", "4294967297"},
                 {"-2147483649", "-2147483649"},
                 {"1e300", "1e+300"},
                 {"\"1\"", "\"1\""},
                 {"true", "true"},
                 {"null", "null"},
                 {"[1]", "[1]"},
                 {"{\"a\": 1}", "{\"a\":1}"}};
    for (const auto& [value, shown] : cases)
    {
        // The bad key stands between two good ones, so keys on both sides of it are seen to
        // survive.
        TextFile::WriteAtomically((folder / "Settings.json").string(),
                                  std::string(R"({"FailedToShareData": 1, "Bad": )") + value +
                                      R"(, "Other": -3})");
        LogCapture log;
        SettingsStore::Open(folder.string());

        EXPECT_FALSE(SettingsStore::HasKey("Bad")) << value;
        EXPECT_EQ(SettingsStore::GetInt("FailedToShareData"), 1) << value;
        EXPECT_EQ(SettingsStore::GetInt("Other"), -3) << value;
        EXPECT_TRUE(log.Contains(eLogLevel::Warning, "Settings file " + (folder / "Settings.json").string() +
                                                         ": key \"Bad\" holds " + shown +
                                                         ", not a 32-bit integer; it is treated as missing"))
            << value;
        EXPECT_TRUE(fs::exists(folder / "Settings.json")) << value;
    }
}

// Contents that cannot be a settings file at all: the file is moved aside whole, the message stays short,
// and the process goes on with an empty store.
TEST_F(SettingsStoreTest, AFileThatIsNoObjectOfKeysIsMovedAside)
{
    // A parser that recurses once per bracket could run out of stack on 100000 levels. The fourth
    // case puts the same text under a key, where the limit must hold as well.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const struct
    {
        std::string Text;
        std::string Problem;
    } cases[] = {
        {"[1, 2]", "expected an object of keys, found array"},
        {"7", "expected an object of keys, found number"},
        {deep, "nested deeper than 64 levels"},
        {"{\"FailedToShareData\": " + deep + "}", "nested deeper than 64 levels"},
        {"{\"FailedToShareData\": 1", "syntax error at byte"},
    };
    for (const auto& testCase : cases)
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
        TextFile::WriteAtomically((folder / "Settings.json").string(), testCase.Text);
        LogCapture log;

        SettingsStore::Open(folder.string());

        EXPECT_FALSE(SettingsStore::HasKey("FailedToShareData"));
        EXPECT_FALSE(fs::exists(folder / "Settings.json"));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].Text.find(testCase.Problem), std::string::npos) << log.Lines()[0].Text;
        // The nested text alone has 200000 characters, so the message cannot be quoting the
        // contents in full.
        EXPECT_LT(log.Lines()[0].Text.size(), 400u);
    }
}

TEST_F(SettingsStoreTest, APipeInTheFilesPlaceIsMovedAsideInsteadOfWaitedOn)
{
    // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
    // here does.
    ASSERT_EQ(::mkfifo((folder / "Settings.json").c_str(), 0644), 0);
    LogCapture log;

    SettingsStore::Open(folder.string());

    EXPECT_FALSE(fs::exists(folder / "Settings.json"));
    EXPECT_TRUE(log.ContainsSubstring("it is a named pipe, not a regular file"));
    // With the pipe moved away the name is free, and this write creates an ordinary file there.
    SettingsStore::SetInt("FailedToShareData", 1);
    EXPECT_TRUE(fs::is_regular_file(folder / "Settings.json"));
}
