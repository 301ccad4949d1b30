// The source folders are the layers: a folder's includes point only at its own storey's other folders and
// at the storeys below, and the folders of one storey never include each other in a circle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Which folders each folder includes from, with one including file for each, as "from -> to".
using FolderEdges = std::map<std::string, std::map<std::string, std::string>>;

// The includes of every source file under inRoot/inStorey, by folder: "inStorey/a/X.h" including
// "inStorey/b/Y.h" is an edge a -> b. Includes of the same folder and of other storeys are left out.
FolderEdges ScanStorey(const fs::path& inRoot, const std::string& inStorey)
{
    // Group 1 captures the folder after the storey: '  #  include "game/a/A.h"' gives "a". The
    // line must begin with the directive, so one behind "//" does not match, and the slash after
    // the group leaves out files that lie directly in the storey.
    const std::regex include("^\\s*#\\s*include\\s*\"" + inStorey + "/([^/\"]+)/");
    FolderEdges edges;
    for (const auto& entry : fs::recursive_directory_iterator(inRoot / inStorey))
    {
        const std::string extension = entry.path().extension().string();
        // Other files, such as notes, may quote an include without creating a dependency.
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
        {
            continue;
        }
        // The first part of the path below the storey, so game/a/sub/X.h counts for "a" however
        // deep it lies. A file directly in the storey yields its own name, which no edge can lead
        // to, so it never becomes part of a circle.
        const std::string folder = fs::relative(entry.path(), inRoot / inStorey).begin()->string();
        std::ifstream file(entry.path());
        std::smatch match;
        for (std::string line; std::getline(file, line);)
        {
            if (std::regex_search(line, match, include) && match[1] != folder)
            {
                // emplace keeps the first file found for a pair of folders; one example is enough
                // for the message.
                edges[folder].emplace(match[1], fs::relative(entry.path(), inRoot).string());
            }
        }
    }
    return edges;
}

// A circle of folders, first folder repeated at the end, or empty when there is none.
std::vector<std::string> FindCircle(const FolderEdges& inEdges)
{
    // Depth-first search. path is the chain of folders being explored and done holds those
    // explored to the end without a circle; a folder is never in both.
    std::set<std::string> done;
    std::vector<std::string> path;
    // A lambda cannot name itself, so it receives itself as inSelf in order to recurse.
    const auto visit = [&](const auto& inSelf, const std::string& inFolder) -> bool
    {
        for (size_t i = 0; i < path.size(); ++i)
        {
            if (path[i] == inFolder)
            {
                // Cuts off the folders that merely lead to the circle. With the path a, b, c and b
                // reached again, a is dropped and b appended, giving b, c, b.
                path.erase(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(i));
                path.push_back(inFolder);
                return true;
            }
        }
        // What was explored without a circle needs no second visit, so folders reached by many
        // routes are searched once.
        if (done.contains(inFolder))
        {
            return false;
        }
        path.push_back(inFolder);
        if (const auto found = inEdges.find(inFolder); found != inEdges.end())
        {
            for (const auto& [next, file] : found->second)
            {
                if (inSelf(inSelf, next))
                {
                    // Returns without popping, so the circle is still in path when the outermost
                    // call ends.
                    return true;
                }
            }
        }
        // Reached only when nothing below this folder closed a circle.
        path.pop_back();
        done.insert(inFolder);
        return false;
    };
    // Each folder serves as a start, since some may not be reachable from the first. The map's
    // sorted order makes the reported circle the same for the same edges, which the expected
    // values below rely on.
    for (const auto& [folder, targets] : inEdges)
    {
        if (visit(visit, folder))
        {
            return path;
        }
    }
    return {};
}

// The circle with the file that makes each step, for the failure message.
std::string Describe(const std::vector<std::string>& inCircle, const FolderEdges& inEdges)
{
    std::string text;
    // Writing i + 1 < size rather than i < size - 1 keeps an empty circle from wrapping the
    // unsigned size; the result is then an empty text. Each step of a circle is an edge, so both
    // at() calls find their entry.
    for (size_t i = 0; i + 1 < inCircle.size(); ++i)
    {
        text += "  " + inCircle[i] + " -> " + inCircle[i + 1] + " (" +
                inEdges.at(inCircle[i]).at(inCircle[i + 1]) + ")\n";
    }
    return text;
}

// A small source tree in a temporary folder, removed afterwards.
class SourceTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _root =
            fs::temp_directory_path() /
            ("folder-graph-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left; a folder that does not exist is no error.
        fs::remove_all(_root);
    }
    void TearDown() override { fs::remove_all(_root); }

    void Write(const std::string& inPath, const std::string& inText)
    {
        // The stream is a temporary that closes at the end of its statement, so the text is on
        // disk before a scan reads it.
        fs::create_directories((_root / inPath).parent_path());
        std::ofstream(_root / inPath) << inText;
    }

    fs::path _root;
};

struct CircleCase
{
    const char* Name;
    std::vector<std::pair<std::string, std::string>> Files;
    std::vector<std::string> Circle;
};

// Joins the temporary tree with the case parameter, so each case gets its own SetUp and TearDown.
class CircleCases : public SourceTree, public ::testing::WithParamInterface<CircleCase>
{
};

TEST_P(CircleCases, AreFoundThroughTheIncludesOfHeadersAndSources)
{
    for (const auto& [path, text] : GetParam().Files)
    {
        Write(path, text);
    }
    EXPECT_EQ(FindCircle(ScanStorey(_root, "game")), GetParam().Circle);
}

// Chain runs a to b to c and ends there; its includes of "B.h", of engine/ and of c's own folder
// add no edge. ThroughAThird starts at a, which is outside the circle, and so checks that the
// lead-in is cut off. In the last case only b -> a counts; either ignored include would close the
// circle.
INSTANTIATE_TEST_SUITE_P(
    Trees, CircleCases,
    ::testing::Values(CircleCase{"Chain",
                                 {{"game/a/A.h", "#include \"game/b/B.h\"\n"},
                                  {"game/b/B.cpp", "#include \"B.h\"\n#include \"game/c/C.h\"\n"},
                                  {"game/c/C.h",
                                   "#include \"engine/core/Log.h\"\n#include \"game/c/D.h\"\n"}},
                                 {}},
                      CircleCase{"TwoFolders",
                                 {{"game/a/A.h", "#pragma once\n#include \"game/b/B.h\"\n"},
                                  {"game/b/B.cpp", "  #  include \"game/a/A.h\"\n"}},
                                 {"a", "b", "a"}},
                      CircleCase{"ThroughAThird",
                                 {{"game/a/A.cpp", "#include \"game/b/B.h\"\n"},
                                  {"game/b/B.h", "#include \"game/c/C.h\"\n"},
                                  {"game/c/C.cpp", "#include \"game/b/B.h\"\n"},
                                  {"game/d/D.h", "#include \"game/a/A.h\"\n"}},
                                 {"b", "c", "b"}},
                      CircleCase{"CommentedOutAndOtherFilesIgnored",
                                 {{"game/a/A.h", "// #include \"game/b/B.h\"\n"},
                                  {"game/a/notes.txt", "#include \"game/b/B.h\"\n"},
                                  {"game/b/B.h", "#include \"game/a/A.h\"\n"}},
                                 {}}),
    [](const ::testing::TestParamInfo<CircleCase>& inInfo) { return std::string(inInfo.param.Name); });

TEST(FolderGraphTest, TheGameFoldersIncludeEachOtherWithoutACircle)
{
    const FolderEdges edges = ScanStorey(SOLVENNE_SOURCE_DIR, "game");
    // A graph without edges has no circle, so the check below would pass without having tested
    // anything.
    ASSERT_FALSE(edges.empty()) << "no includes between the game's folders were found";
    const std::vector<std::string> circle = FindCircle(edges);
    EXPECT_TRUE(circle.empty()) << "the game's folders include each other in a circle:\n"
                                << Describe(circle, edges);
}

TEST(FolderGraphTest, NoStoreyIncludesFromAStoreyAboveIt)
{
    // Lowest first; tools/ sits beside the app, which dispatches to it, above the rest.
    const std::vector<std::string> storeys = {"engine", "game", "scenes"};
    for (size_t storey = 0; storey < storeys.size(); ++storey)
    {
        // The storeys after the current one: for "engine" these are game and scenes, for "scenes"
        // none.
        std::vector<std::string> above(storeys.begin() + static_cast<std::ptrdiff_t>(storey) + 1,
                                       storeys.end());
        // app and tools are forbidden to all three storeys but are not scanned themselves.
        above.insert(above.end(), {"app", "tools"});
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(SOLVENNE_SOURCE_DIR) / storeys[storey]))
        {
            // Directories are skipped; files of every extension are read.
            if (!entry.is_regular_file())
            {
                continue;
            }
            std::ifstream file(entry.path());
            int lineNumber = 0;
            for (std::string line; std::getline(file, line);)
            {
                ++lineNumber;
                for (const std::string& upper : above)
                {
                    // Searches for the text anywhere in the line, so a commented-out include
                    // counts here, unlike in ScanStorey. EXPECT lets the scan go on, so one run
                    // lists each offending line.
                    EXPECT_EQ(line.find("#include \"" + upper + "/"), std::string::npos)
                        << entry.path().string() << ":" << lineNumber << " includes from " << upper << "/";
                }
            }
        }
    }
}
} // namespace
