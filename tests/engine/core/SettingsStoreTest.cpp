#include "engine/core/SettingsStore.h"
#include "engine/core/LogCapture.h"
#include "engine/core/TextFile.h"

#include <filesystem>
#include <gtest/gtest.h>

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
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(SettingsStoreTest, MissingKeyReadsZeroAndValuesSurviveReopening)
{
    SettingsStore::Open(folder.string());
    EXPECT_EQ(SettingsStore::GetInt("FailedToShareData"), 0);
    EXPECT_FALSE(SettingsStore::HasKey("FailedToShareData"));
    SettingsStore::SetInt("FailedToShareData", 1);
    SettingsStore::SetInt("Other", -7);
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
    for (int step = 1; step <= 5; ++step)
    {
        TextFile::SetFaultInjector([step](TextFile::eStep inStep)
                                   { return static_cast<int>(inStep) == step; });
        EXPECT_THROW(SettingsStore::SetInt("Key", 2), std::runtime_error) << "step " << step;
        TextFile::SetFaultInjector(nullptr);
        EXPECT_EQ(TextFile::Read((folder / "Settings.json").string()).value(), before) << "step " << step;
    }
}
