#include "tests/game/research/UploadFixture.h"

#include "engine/core/TextFile.h"
#include "game/common/Constants.h"
#include "game/profile/JSONUtils.h"
#include "tools/research/UploadCommand.h"

#include <gtest/gtest.h>
#include <sstream>

class UploadCommandTest : public UploadFixture
{
protected:
    // Both streams keep growing over several calls. GoogleTest builds a new fixture for each test,
    // so one call per test starts with empty streams.
    int Run(const std::vector<std::string>& inArguments)
    {
        return RunUploadCommand(inArguments, _output, _errors);
    }

    // A copied data folder apart from the game's own.
    std::string CopiedFolder()
    {
        const std::string folder = Folder() + "/copy";
        // An existing folder is no error here, so a second call in the same test returns the same
        // path.
        std::filesystem::create_directories(folder);
        return folder;
    }

    std::ostringstream _output;
    std::ostringstream _errors;
};

TEST_F(UploadCommandTest, SendsBothRecordFilesOfTheFolder)
{
    ResearchDbProcess server;
    const std::string folder = CopiedFolder();
    // The constant is appended without a separator, so it has to bring its own leading slash for
    // the file to land inside the folder.
    TextFile::WriteAtomically(
        folder + Constants::FILE_NAME_MEMORYLISTPACKET,
        JSONUtils::ToJSON(std::vector{MemoryRecord("g1", "apple"), MemoryRecord("g1", "pear")}, true));
    // Here one record is passed without a vector around it, and it still has to end up as one row.
    TextFile::WriteAtomically(folder + Constants::FILE_NAME_MATCHINGPACKET,
                              JSONUtils::ToJSON(MatchingRecord("g1", "Fruit"), true));

    EXPECT_EQ(Run({"--data-dir", folder, "--db-config", WriteSettingsFile(server)}), 0) << _errors.str();

    EXPECT_EQ(_output.str(), "Data sent successfully\n");
    EXPECT_EQ(TableRows(server, "WordMemoryData").size(), 2u);
    EXPECT_EQ(TableRows(server, "CardMatchingData").size(), 1u);
    // The game's own flag belongs to the installation, not to a researcher's copy.
    EXPECT_FALSE(SettingsStore::HasKey(Constants::TAG_FAILEDTOSHAREDATA));
}

TEST_F(UploadCommandTest, AFailedUploadPrintsWhyAndExitsWithOne)
{
    // Settings and folder are fine and the server runs, so the failure comes from the login: that
    // is code 1, not 2.
    ResearchDbProcess server({"--refuse-logins"});
    const std::string folder = CopiedFolder();
    TextFile::WriteAtomically(folder + Constants::FILE_NAME_MATCHINGPACKET,
                              JSONUtils::ToJSON(MatchingRecord("g1", "Fruit"), true));

    EXPECT_EQ(Run({"--data-dir", folder, "--db-config", WriteSettingsFile(server)}), 1);

    EXPECT_EQ(_output.str(), "");
    // The first search checks the command's own prefix, the second that the server's reason
    // reaches the user as well.
    EXPECT_NE(_errors.str().find("Data could not be sent: "), std::string::npos) << _errors.str();
    EXPECT_NE(_errors.str().find("Login failed for user 'researcher'"), std::string::npos) << _errors.str();
}

TEST_F(UploadCommandTest, AnUnreadableRecordFileIsReportedAndLeftInPlace)
{
    ResearchDbProcess server;
    const std::string folder = CopiedFolder();
    const std::string file = folder + Constants::FILE_NAME_MEMORYLISTPACKET;
    TextFile::WriteAtomically(file, "{ not json");

    EXPECT_EQ(Run({"--data-dir", folder, "--db-config", WriteSettingsFile(server)}), 1);

    EXPECT_NE(_errors.str().find("is not a list of records"), std::string::npos) << _errors.str();
    // The text must be unchanged byte for byte: the command may not empty, move or rewrite a file
    // it cannot parse.
    EXPECT_EQ(TextFile::Read(file), "{ not json");
}

TEST_F(UploadCommandTest, AFolderThatDoesNotExistIsReported)
{
    ResearchDbProcess server;

    // The settings can be used, so the run gets as far as the folder. The same path with bad
    // settings gives 2 in the suite below.
    EXPECT_EQ(Run({"--data-dir", "/no/such/folder", "--db-config", WriteSettingsFile(server)}), 1);

    EXPECT_NE(_errors.str().find("/no/such/folder is not a folder"), std::string::npos) << _errors.str();
}

TEST_F(UploadCommandTest, HelpPrintsTheUsageAndExitsWithZero)
{
    EXPECT_EQ(Run({"--help"}), 0);

    // Searching backwards from position 0 can match at the very start and nowhere else, which
    // makes this a "starts with" check.
    EXPECT_EQ(_output.str().rfind("usage: solvenne upload --data-dir DIR --db-config FILE\n", 0), 0u)
        << _output.str();
    EXPECT_NE(_output.str().find("Exit status"), std::string::npos);
    EXPECT_EQ(_errors.str(), "");
}

struct SettingsCase
{
    // Becomes the last part of the test's name, so it must be unique in its suite and made of
    // letters, digits or underscores.
    const char* Name;
    std::string Text; // empty: a folder stands where the file should be
    std::string Expected;
};

class UploadCommandSettingsTest : public UploadCommandTest, public ::testing::WithParamInterface<SettingsCase>
{
};

// Settings that cannot serve stop the command before it looks at the folder, which here does not even exist.
TEST_P(UploadCommandSettingsTest, SettingsThatCannotServeExitWithTwo)
{
    const std::string file = Folder() + "/settings.json";
    if (GetParam().Text.empty())
    {
        // A directory exists but cannot be read as a file. Unlike a removed read permission, that
        // also holds when the tests run as root.
        std::filesystem::create_directory(file);
    }
    else
    {
        // The temporary stream closes at the end of this statement, so the text is on file before
        // the mode changes.
        std::ofstream(file) << GetParam().Text;
        // Replaces the whole mode and leaves 0400: the owner may read, and nobody else may do
        // anything.
        std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    }

    EXPECT_EQ(Run({"--data-dir", "/no/such/folder", "--db-config", file}), 2);

    EXPECT_NE(_errors.str().find(GetParam().Expected), std::string::npos) << _errors.str();
    EXPECT_EQ(_output.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Settings, UploadCommandSettingsTest,
                         ::testing::Values(SettingsCase{"Unreadable", "", "the settings file cannot be read"},
                                           SettingsCase{"NotJson", "server=db", "is not a JSON object"},
                                           SettingsCase{"Incomplete", R"({"server": "db", "login": "x"})",
                                                        "\"password\""}),
                         [](const auto& inInfo) { return std::string(inInfo.param.Name); });

struct ArgumentCase
{
    const char* Name;
    std::vector<std::string> Arguments;
    std::string Expected;
};

class UploadCommandArgumentTest : public UploadCommandTest, public ::testing::WithParamInterface<ArgumentCase>
{
};

// No server, folder or settings file is prepared, since the arguments have to be refused before
// one is needed.
TEST_P(UploadCommandArgumentTest, BadArgumentsExitWithTwo)
{
    EXPECT_EQ(Run(GetParam().Arguments), 2);
    EXPECT_NE(_errors.str().find(GetParam().Expected), std::string::npos) << _errors.str();
    EXPECT_EQ(_output.str(), "");
}

// "--data" shows that a shortened option is not accepted for "--data-dir". "--help" counts when it
// stands alone, as in the test further up; after other options it is reported as unknown, even
// ahead of the missing --db-config.
INSTANTIATE_TEST_SUITE_P(
    Arguments, UploadCommandArgumentTest,
    ::testing::Values(
        ArgumentCase{"None", {}, "--data-dir and --db-config are required"},
        ArgumentCase{"NoConfig", {"--data-dir", "/tmp"}, "--data-dir and --db-config are required"},
        ArgumentCase{"NoValue", {"--data-dir"}, "--data-dir needs a value"},
        ArgumentCase{"Unknown", {"--data", "/tmp"}, "unknown option --data"},
        ArgumentCase{"HelpAmongOthers", {"--data-dir", "/tmp", "--help"}, "unknown option --help"}),
    [](const auto& inInfo) { return std::string(inInfo.param.Name); });
