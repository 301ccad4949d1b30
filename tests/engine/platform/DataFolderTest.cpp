#include "engine/platform/DataFolder.h"
#include "engine/core/LogCapture.h"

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
        if (const char* old = std::getenv(inName))
        {
            _old = old;
        }
        Apply(inValue);
    }
    ~ScopedEnvironment() { Apply(_old); }

private:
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

    const char* _name;
    std::optional<std::string> _old;
};

class DataFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "solvenne-folder-XXXXXX").string();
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
    EXPECT_EQ(DataFolder::Resolve(""), _root + "/from-environment");
}

TEST_F(DataFolderTest, TheFolderIsCreatedAndHasNoTrailingSeparator)
{
    ScopedEnvironment environment(DataFolder::ENVIRONMENT_VARIABLE, std::nullopt);
    const std::string folder = DataFolder::Resolve(_root + "/a/b//");
    EXPECT_EQ(folder, _root + "/a/b");
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(DataFolderTest, ARelativeFolderBecomesAbsolute)
{
    const fs::path previous = fs::current_path();
    fs::current_path(_root);
    const std::string folder = DataFolder::Resolve("relative");
    fs::current_path(previous);
    EXPECT_EQ(folder, _root + "/relative");
}

TEST_F(DataFolderTest, WithoutAChoiceThePlatformFolderIsUsed)
{
    ScopedEnvironment environment(DataFolder::ENVIRONMENT_VARIABLE, std::nullopt);
    ScopedEnvironment xdg("XDG_DATA_HOME", _root);
    const std::string folder = DataFolder::Resolve("");
    EXPECT_EQ(folder, _root + "/Dravik/Solvenne");
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(DataFolderTest, AFolderThatCannotBeCreatedIsAnError)
{
    std::ofstream(_root + "/file") << "x";
    EXPECT_THROW(DataFolder::Resolve(_root + "/file/data"), std::runtime_error);
}

TEST_F(DataFolderTest, ThePathIsFixedOnceInUse)
{
    DataFolder::SetOverride(_root + "/first");
    const std::string first = DataFolder::Path();
    LogCapture log;

    DataFolder::SetOverride(_root + "/second");

    EXPECT_EQ(DataFolder::Path(), first);
    EXPECT_EQ(first, _root + "/first");
    EXPECT_TRUE(log.ContainsSubstring("is ignored"));
    EXPECT_FALSE(fs::exists(_root + "/second"));
}
