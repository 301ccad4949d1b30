/*
 * Checks how the upload service's JSON settings are read: one test loads a file that works, the
 * other runs once for each unusable text in the table at the end. Each test writes its file to a
 * folder that is created before it and removed after it.
 */
#include "tools/uploadservice/ServiceOptions.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace
{
struct OptionsCase
{
    // Becomes part of the test's name, so it must be unique and hold just letters, digits or
    // underscores.
    const char* Name;
    std::string Text;
    std::string Expected; // part of the error
};

class ServiceOptionsTest : public ::testing::TestWithParam<OptionsCase>
{
protected:
    void SetUp() override { std::filesystem::create_directories(_folder); }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    std::string Write(const std::string& inText) const
    {
        const std::string path = _folder + "/service.json";
        std::ofstream(path) << inText;
        return path;
    }

    // The data folder is left alone: the options are read from a folder of their own.
    const std::string _folder =
        (std::filesystem::temp_directory_path() / ("solvenne-service-options-" + std::to_string(::getpid())))
            .string();
};
} // namespace

TEST_F(ServiceOptionsTest, PathsAreTakenFromTheFilesFolder)
{
    // A relative path is joined to the settings file's folder, an absolute one is kept. Port 0 is
    // accepted, and Address has a default.
    const ServiceOptions options =
        ServiceOptions::Load(Write(R"({"tokens": "tokens", "database": "/etc/db.json", "port": 0})"));

    EXPECT_EQ(options.TokensFile, _folder + "/tokens");
    EXPECT_EQ(options.DatabaseSettingsFile, "/etc/db.json");
    EXPECT_EQ(options.Port, 0);
    EXPECT_EQ(options.Address, "127.0.0.1");
    EXPECT_TRUE(options.CertificateFile.empty());
}

TEST_P(ServiceOptionsTest, RefusesWhatCannotServe)
{
    try
    {
        ServiceOptions::Load(Write(GetParam().Text));
        FAIL() << "taken";
    }
    catch (const std::invalid_argument& error)
    {
        // The message must point at the setting concerned; an exception of another type is not
        // caught here and fails the test.
        EXPECT_NE(std::string(error.what()).find(GetParam().Expected), std::string::npos) << error.what();
    }
}

// Apart from the first, each text has a single thing wrong, so the expected message can be tied to
// it; 70000, for example, is beyond the 16-bit port range.
INSTANTIATE_TEST_SUITE_P(
    Files, ServiceOptionsTest,
    ::testing::Values(
        OptionsCase{"NotJSON", "{", "is not a JSON object"},
        OptionsCase{"NoTokens", R"({"database": "db.json"})", "must name \"tokens\""},
        OptionsCase{"CertificateWithoutKey", R"({"tokens": "t", "database": "d", "certificate": "c.pem"})",
                    "needs both"},
        OptionsCase{"PortTooLarge", R"({"tokens": "t", "database": "d", "port": 70000})", "\"port\""},
        OptionsCase{"NegativeRate", R"({"tokens": "t", "database": "d", "address_requests_per_minute": -1})",
                    "\"address_requests_per_minute\""},
        OptionsCase{"NoThreads", R"({"tokens": "t", "database": "d", "threads": 0})", "\"threads\""},
        OptionsCase{"OriginsNotAList", R"({"tokens": "t", "database": "d", "allowed_origins": "*"})",
                    "\"allowed_origins\""}),
    [](const ::testing::TestParamInfo<OptionsCase>& inInfo) { return inInfo.param.Name; });
