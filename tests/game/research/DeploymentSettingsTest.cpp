/*
 * Checks how DeploymentSettings::Load merges a JSON file with environment variables, and when it
 * refuses the outcome. A test writes its file into the fixture's folder, may set variables, calls
 * Load, and then reads either the accepted values or the text of Problem(). The environment
 * belongs to the whole process and wins over the file, so a test that expects a file's value needs
 * to start without the matching variable set. Refusals are mostly table-driven: a row gives the
 * file, the variables and a fragment of the expected message.
 */
#include "UploadFixture.h"

#include <gtest/gtest.h>

class DeploymentSettingsTest : public UploadFixture
{
protected:
    // Returns the path to hand straight to Load. The default mode is owner-only because Load
    // refuses a file that holds a password and is readable by others. The name is fixed, so a
    // second call in one test replaces the first file.
    std::string WriteFile(const std::string& inText,
                          std::filesystem::perms inPermissions = std::filesystem::perms::owner_read |
                                                                 std::filesystem::perms::owner_write)
    {
        const std::string path = Folder() + "/deployment.json";
        std::ofstream(path) << inText;
        // Set after the stream is gone: the temporary above closes and flushes at the end of its
        // statement. Setting the mode outright also keeps the umask of the process from deciding
        // the result.
        std::filesystem::permissions(path, inPermissions);
        return path;
    }
};

TEST_F(DeploymentSettingsTest, NamesTheServiceFromTheFileOrTheEnvironment)
{
    const DeploymentSettings fromFile =
        DeploymentSettings::Load(WriteFile(R"({"service": "https://up.example.org/study/", "token": "t1"})"));
    // Asserting here ends the test and prints the problem, so the checks below do not run on
    // refused settings.
    ASSERT_TRUE(fromFile.IsUsable()) << fromFile.Problem();
    EXPECT_TRUE(fromFile.UsesService());
    // The trailing slash of the file's value is dropped: ".../study/" is held as ".../study".
    EXPECT_EQ(fromFile.ServiceUrl(), "https://up.example.org/study");
    EXPECT_EQ(fromFile.ServiceToken(), "t1");
    EXPECT_TRUE(fromFile.Connection().Login.empty());

    ::setenv(DeploymentSettings::ENV_SERVICE, "http://127.0.0.1:8080", 1);
    ::setenv(DeploymentSettings::ENV_TOKEN, "t2", 1);
    // No such file exists, so both values can come only from the variables. Plain http is accepted
    // here because the host is the loopback address; the problem cases below show it refused for
    // other hosts.
    const DeploymentSettings fromEnvironment = DeploymentSettings::Load(Folder() + "/none.json");
    ::unsetenv(DeploymentSettings::ENV_SERVICE);
    ::unsetenv(DeploymentSettings::ENV_TOKEN);
    // The variables are already removed at this point, so the settings must have kept the values
    // that Load read.
    ASSERT_TRUE(fromEnvironment.IsUsable()) << fromEnvironment.Problem();
    EXPECT_EQ(fromEnvironment.ServiceUrl(), "http://127.0.0.1:8080");
    EXPECT_EQ(fromEnvironment.ServiceToken(), "t2");
}

TEST_F(DeploymentSettingsTest, ReadsEveryValueOfTheFile)
{
    // Port 14330, database "Lab" and encryption "off" all differ from the defaults, so a key that
    // was ignored would show. The password contains ';' and '}' to prove that such characters come
    // through unchanged.
    const DeploymentSettings settings =
        DeploymentSettings::Load(WriteFile(R"({"server": "db.example.org", "port": 14330, "database": "Lab",
                                               "login": "uploader", "password": "p;w}", "encryption": "off"})"));

    ASSERT_TRUE(settings.IsUsable()) << settings.Problem();
    const SqlConnectionSettings& connection = settings.Connection();
    EXPECT_EQ(connection.Server, "db.example.org");
    EXPECT_EQ(connection.Port, 14330);
    EXPECT_EQ(connection.Database, "Lab");
    EXPECT_EQ(connection.Login, "uploader");
    EXPECT_EQ(connection.Password, "p;w}");
    EXPECT_EQ(connection.Encryption, eSqlEncryption::Off);
}

TEST_F(DeploymentSettingsTest, DefaultsArePortDatabaseAndRequiredEncryption)
{
    // Server, login and password are the smallest set that a database connection needs; the
    // NothingGiven case below lists the same three as missing.
    const DeploymentSettings settings =
        DeploymentSettings::Load(WriteFile(R"({"server": "db", "login": "u", "password": "p"})"));

    ASSERT_TRUE(settings.IsUsable()) << settings.Problem();
    EXPECT_EQ(settings.Connection().Port, 1433);
    EXPECT_EQ(settings.Connection().Database, "DravikPsychGames");
    EXPECT_EQ(settings.Connection().Encryption, eSqlEncryption::Require);
}

TEST_F(DeploymentSettingsTest, TheEnvironmentWinsOverTheFileAndMaySupplyEverything)
{
    // Each value differs from its variable, for example port 1 against 2433, so a value taken from
    // the file by mistake cannot pass.
    const std::string file = WriteFile(R"({"server": "file-db", "port": 1, "database": "FileDb",
                                          "login": "file-user", "password": "file-pw", "encryption": "off"})");
    ::setenv("SOLVENNE_DB_SERVER", "env-db", 1);
    ::setenv("SOLVENNE_DB_PORT", "2433", 1);
    ::setenv("SOLVENNE_DB_DATABASE", "EnvDb", 1);
    ::setenv("SOLVENNE_DB_LOGIN", "env-user", 1);
    ::setenv("SOLVENNE_DB_PASSWORD", "env-pw", 1);
    ::setenv("SOLVENNE_DB_ENCRYPTION", "request", 1);

    // The second path names no file: a missing file is not a problem in itself as long as the
    // variables supply what is needed.
    for (const std::string& path : {file, Folder() + "/missing.json"})
    {
        const DeploymentSettings settings = DeploymentSettings::Load(path);
        ASSERT_TRUE(settings.IsUsable()) << settings.Problem();
        const SqlConnectionSettings& connection = settings.Connection();
        EXPECT_EQ(connection.Server, "env-db");
        EXPECT_EQ(connection.Port, 2433);
        EXPECT_EQ(connection.Database, "EnvDb");
        EXPECT_EQ(connection.Login, "env-user");
        EXPECT_EQ(connection.Password, "env-pw");
        EXPECT_EQ(connection.Encryption, eSqlEncryption::Request);
    }
}

TEST_F(DeploymentSettingsTest, AnEmptyVariableLeavesTheFileValue)
{
    ::setenv("SOLVENNE_DB_LOGIN", "", 1);

    // A variable that is set but empty counts as not given. Otherwise the login would become ""
    // instead of staying "u".
    const DeploymentSettings settings =
        DeploymentSettings::Load(WriteFile(R"({"server": "db", "login": "u", "password": "p"})"));

    ASSERT_TRUE(settings.IsUsable()) << settings.Problem();
    EXPECT_EQ(settings.Connection().Login, "u");
}

// One deployment that Load must refuse, with the words its message must contain.
struct ProblemCase
{
    // Becomes the last part of the test's name, so it must be unique and hold only letters and
    // digits, as GoogleTest demands.
    const char* Name;
    std::string FileText;
    // Pairs of variable name and value, set before the file is loaded.
    std::vector<std::pair<const char*, const char*>> Environment;
    // A fragment, not the whole message, so the wording around it may change.
    std::string Expected;
};

// Adds the parameter to the fixture, so the table's test can still use WriteFile and the folder.
class DeploymentSettingsProblemTest : public DeploymentSettingsTest,
                                      public ::testing::WithParamInterface<ProblemCase>
{
};

TEST_P(DeploymentSettingsProblemTest, ReportsWhatIsWrongWithoutThePassword)
{
    for (const auto& [name, value] : GetParam().Environment)
    {
        ::setenv(name, value, 1);
    }

    const DeploymentSettings settings = DeploymentSettings::Load(WriteFile(GetParam().FileText));

    EXPECT_FALSE(settings.IsUsable());
    EXPECT_NE(settings.Problem().find(GetParam().Expected), std::string::npos) << settings.Problem();
    // "s3cret" stands as password or token in many of the cases, so a message that quotes the
    // file's text would fail here.
    EXPECT_EQ(settings.Problem().find("s3cret"), std::string::npos) << settings.Problem();
}

// The inside of a valid object without its braces, so that a case can append one bad key: "{" +
// COMPLETE + ", \"port\": 0}" is wrong in the port alone.
constexpr const char* COMPLETE = R"("server": "db", "login": "u", "password": "s3cret")";

// Ports run from 1 to 65535, so 0 and 65536 are the nearest values outside. "14x" must be refused
// as a whole, not read as 14. Service and database exclude each other even when one comes from the
// file and the other from variables. The host 127.0.0.1.example.org merely starts like the
// loopback address; comparing only the beginning of the URL would let the token travel over plain
// http to another computer.
INSTANTIATE_TEST_SUITE_P(
    Problems, DeploymentSettingsProblemTest,
    ::testing::Values(
        ProblemCase{"NothingGiven",
                    "{}",
                    {},
                    "\"server\" (SOLVENNE_DB_SERVER), \"login\" (SOLVENNE_DB_LOGIN), "
                    "\"password\" (SOLVENNE_DB_PASSWORD)"},
        ProblemCase{"NoPassword", R"({"server": "db", "login": "u"})", {}, "give no \"password\""},
        ProblemCase{
            "EmptyDatabase", std::string("{") + COMPLETE + R"(, "database": ""})", {}, "\"database\""},
        // The parser's own message would quote the text it stopped in.
        ProblemCase{"BrokenJSON", R"({"server": "db", "password": "s3cret)", {}, "is not a JSON object"},
        ProblemCase{"NotAnObject", R"(["db"])", {}, "is not a JSON object"},
        ProblemCase{"ServerNotText", R"({"server": 5})", {}, "\"server\" in"},
        ProblemCase{"PortZero", std::string("{") + COMPLETE + R"(, "port": 0})", {}, "\"port\" in"},
        ProblemCase{"PortTooLarge", std::string("{") + COMPLETE + R"(, "port": 65536})", {}, "\"port\" in"},
        ProblemCase{"PortAsText", std::string("{") + COMPLETE + R"(, "port": "1433"})", {}, "\"port\" in"},
        ProblemCase{"UnknownEncryption",
                    std::string("{") + COMPLETE + R"(, "encryption": "yes"})",
                    {},
                    "\"encryption\" in"},
        ProblemCase{"PortVariable",
                    std::string("{") + COMPLETE + "}",
                    {{"SOLVENNE_DB_PORT", "14x"}},
                    "SOLVENNE_DB_PORT wants"},
        ProblemCase{"EncryptionVariable",
                    std::string("{") + COMPLETE + "}",
                    {{"SOLVENNE_DB_ENCRYPTION", "on"}},
                    "SOLVENNE_DB_ENCRYPTION wants"},
        ProblemCase{"ServiceAndDatabase",
                    std::string("{") + COMPLETE + R"(, "service": "https://up.example.org", "token": "t"})",
                    {},
                    "name both the upload service and the database"},
        ProblemCase{"ServiceVariableBesideADatabaseFile",
                    std::string("{") + COMPLETE + "}",
                    {{"SOLVENNE_SERVICE_URL", "https://up.example.org"}, {"SOLVENNE_SERVICE_TOKEN", "t"}},
                    "name both"},
        ProblemCase{"ServiceWithoutToken", R"({"service": "https://up.example.org"})", {}, "give no \"token\""},
        ProblemCase{"PlainHttpToAnotherComputer",
                    R"({"service": "http://up.example.org", "token": "s3cret"})",
                    {},
                    "must begin with https://"},
        ProblemCase{"LoopbackLookalike",
                    R"({"service": "http://127.0.0.1.example.org", "token": "s3cret"})",
                    {},
                    "must begin with https://"},
        ProblemCase{"TokenNotText", R"({"service": "https://up.example.org", "token": 5})", {}, "\"token\" in"}),
    [](const auto& inInfo) { return std::string(inInfo.param.Name); });

TEST_F(DeploymentSettingsTest, APasswordInAFileOthersMayReadIsRefused)
{
    using std::filesystem::perms;
    // Mode 0644: 0600 for the owner plus read for group and others.
    const perms shared = perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;

    const DeploymentSettings exposed = DeploymentSettings::Load(
        WriteFile(R"({"server": "db", "login": "u", "password": "s3cret"})", shared));
    EXPECT_FALSE(exposed.IsUsable());
    EXPECT_NE(exposed.Problem().find("chmod 600"), std::string::npos) << exposed.Problem();

    // Without a password the file is no secret; the password may then come from the environment.
    ::setenv("SOLVENNE_DB_PASSWORD", "s3cret", 1);
    // Rewrites the same file with the same open mode but no password, so the only thing that
    // changes the verdict is where the password comes from.
    const DeploymentSettings harmless =
        DeploymentSettings::Load(WriteFile(R"({"server": "db", "login": "u"})", shared));
    EXPECT_TRUE(harmless.IsUsable()) << harmless.Problem();
}
