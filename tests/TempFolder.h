#pragma once

#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// A new folder under the system's temporary folder that becomes the data folder of the test program, and is
// removed with everything in it when the object goes; fixtures keep one as a static, for the program's life.
class TempFolder
{
public:
    // inPrefix names the folder, a random suffix makes it unique.
    explicit TempFolder(const std::string& inPrefix)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (inPrefix + "-XXXXXX")).string();
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        DataFolder::SetOverride(pattern);
        _path = DataFolder::Path();
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    ~TempFolder() { std::filesystem::remove_all(_path); }

    // As the data folder gives it, with its closing separator.
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};
