/*
 * Gives the record tests a shared temporary data folder, helpers that work on its files directly,
 * and a text form for comparing records. The helpers go around the game's own save code, so a test
 * can plant broken files and see the exact bytes that were saved. Fingerprint and AppendValue call
 * each other: the first walks the fields of a record, the second picks the text form by type and
 * goes back to the first for a nested record.
 */
#pragma once

#include "engine/core/TextFile.h"
#include "game/common/Constants.h"
#include "game/profile/DataLoader.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "tests/game/profile/StoreListeners.h"
#include "tests/TempFolder.h"

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

// Every test starts with an empty data folder and both stores at their defaults without listeners. The folder
// is fixed for the process (as in the game), so it is emptied rather than replaced.
class RecordFilesFixture : public ::testing::Test
{
protected:
    // Some tests call this again inside a loop to start afresh, so it cannot count on TearDown
    // having run in between.
    void SetUp() override
    {
        for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        {
            std::filesystem::remove_all(entry.path());
        }
        TextFile::SetFaultInjector(nullptr);
        // The records are assigned directly because the setters would save and so put files back
        // into the emptied folder.
        PlayerData::CurrentData = {};
        GameData::CurrentData = {};
        // Left at true, this would make LoadOnce skip the load in every later test.
        DataLoader::Loaded = false;
        RemoveAllStoreListeners();
    }

    // An injector may refer to a local variable of the test body, as the one from CountWrites
    // does, so it must not outlast the test.
    void TearDown() override { TextFile::SetFaultInjector(nullptr); }

    static const std::string& Folder()
    {
        // Removed when the test process ends.
        static const TempFolder folder("solvenne-records");
        return folder.Path();
    }

    // No separator is added because the file names bring their own leading slash, as in
    // "/MatchingPacketData.json".
    static std::string PathOf(const std::string& inFileName) { return Folder() + inFileName; }

    static bool Exists(const std::string& inFileName) { return std::filesystem::exists(PathOf(inFileName)); }

    // A missing file reads as an empty string. Binary mode keeps line ends as they are, so texts
    // can be compared byte for byte.
    static std::string ReadText(const std::string& inFileName)
    {
        std::ifstream file(PathOf(inFileName), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    static void WriteText(const std::string& inFileName, const std::string& inText)
    {
        // The stream is a temporary and closes at the end of the statement, so the next line can
        // already read the file. This write does not pass through TextFile, so CountWrites does
        // not see it.
        std::ofstream(PathOf(inFileName), std::ios::binary) << inText;
    }

    // The other files of the folder, for example those moved aside.
    static std::vector<std::string> FilesStartingWith(const std::string& inFileName)
    {
        std::vector<std::string> found;
        // Drops the leading slash, which the names of directory entries do not have.
        const std::string prefix = inFileName.substr(1);
        for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        {
            const std::string name = entry.path().filename().string();
            // Searching backwards from position 0 can only match at the start of the name.
            if (name.rfind(prefix, 0) == 0 && name != prefix)
            {
                found.push_back(entry.path().string());
            }
        }
        return found;
    }

    // Counts completed file replacements (their renames) without failing any.
    static void CountWrites(int& outWrites)
    {
        outWrites = 0;
        // Takes the place of any injector set before. The counter is held by reference and must
        // live until the injector is removed.
        TextFile::SetFaultInjector(
            [&outWrites](TextFile::eStep inStep)
            {
                outWrites += inStep == TextFile::eStep::Rename ? 1 : 0;
                return false;
            });
    }
};

// Declared ahead because Fingerprint uses it before its definition, and lookup by argument types
// would not find a global function for standard library types.
template <class T> void AppendValue(std::ostringstream& outText, const T& inValue);

// Every field of a record as text, floats by their bits, so that two records compare bit for bit.
template <class Record> std::string Fingerprint(const Record& inRecord)
{
    std::ostringstream text;
    Record::VisitFields(inRecord,
                        [&](const char* inName, const auto& inField)
                        {
                            text << inName << "=";
                            AppendValue(text, inField);
                            text << ";";
                        });
    return text.str();
}

template <class T> void AppendValue(std::ostringstream& outText, const T& inValue)
{
    // The order of the branches matters: a string would also fit the list branch at the end and be
    // split into characters, and a float would also fit the arithmetic branch and lose digits.
    if constexpr (requires { T::VisitFields(inValue, [](const char*, const auto&) {}); })
    {
        outText << "{" << Fingerprint(inValue) << "}";
    }
    else if constexpr (requires { inValue.has_value(); })
    {
        if (inValue)
        {
            AppendValue(outText, *inValue);
        }
        else
        {
            outText << "null";
        }
    }
    else if constexpr (std::is_same_v<T, float>)
    {
        // For example, 0.5f becomes 3f000000. Two NaN values with the same bits compare as equal
        // here. The switch back to decimal is needed because the stream would otherwise print
        // later integers in hex.
        outText << std::hex << std::bit_cast<std::uint32_t>(inValue) << std::dec;
    }
    else if constexpr (std::is_enum_v<T>)
    {
        outText << static_cast<int>(inValue);
    }
    else if constexpr (std::is_same_v<T, std::string> || std::is_arithmetic_v<T>)
    {
        outText << inValue;
    }
    else
    {
        outText << "[";
        for (const auto& element : inValue)
        {
            // The elements of a std::vector<bool> are proxy objects, and the cast turns them into
            // plain bool values that the arithmetic branch accepts.
            AppendValue(outText, static_cast<typename T::value_type>(element));
            outText << ",";
        }
        outText << "]";
    }
}
