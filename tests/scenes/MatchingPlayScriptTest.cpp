#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// The program plays scripts/matching_play.txt from the menu, headless with a fixed seed, in a data folder of
// its own; the record file it leaves is then read as the research team would read it.
TEST(MatchingPlayScript, AWonTwoByTwoBoardLeavesOneRecordWithEveryTurnInOrder)
{
    const fs::path folder =
        fs::temp_directory_path() / ("solvenne_matching_play_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    const std::string command =
        "cd '" + folder.string() +
        "' && SDL_AUDIODRIVER=dummy '" SOLVENNE_PROGRAM
        "' --headless --data-dir data --seed 7 --scene Menu --script '" SOLVENNE_SOURCE_DIR
        "/tests/scenes/scripts/matching_play.txt' 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr)
    {
        output += buffer;
    }
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << output.substr(output.size() > 4000 ? output.size() - 4000 : 0);

    std::ifstream file(folder / "data" / "MatchingPacketData.json");
    ASSERT_TRUE(file.good());
    const nlohmann::json records = nlohmann::json::parse(file)["Items"];
    fs::remove_all(folder);
    ASSERT_EQ(records.size(), 1u);
    const nlohmann::json& record = records[0];
    EXPECT_EQ(record["GridSize"], "2x2");
    EXPECT_EQ(record["NumOfTurns"], 3);
    EXPECT_EQ(record["NumOfCardsToMatch"], 2);
    EXPECT_EQ(record["Theme"], "Music");
    EXPECT_FLOAT_EQ(record["Accuracy"].get<float>(), 2.0f / 3.0f);
    EXPECT_EQ(record["Sent"], false);
    const nlohmann::json& turns = record["Turns"];
    ASSERT_EQ(turns.size(), 3u);
    // The selection in the board's order, the upper row first; the first card as pressed.
    const char* selections[] = {"2x1, 1x1", "2x1, 2x2", "1x1, 1x2"};
    const char* firstCards[] = {"2x1", "2x1", "1x2"};
    const bool matches[] = {false, true, true};
    for (std::size_t i = 0; i < turns.size(); ++i)
    {
        EXPECT_EQ(turns[i]["Selection"], selections[i]);
        EXPECT_EQ(turns[i]["FirstCard"], firstCards[i]);
        EXPECT_EQ(turns[i]["Match"], matches[i]);
    }
    EXPECT_EQ(record["MemorizeSkipped"], true);
    // The script waits 1.5 s of play between the wrong turn and the next pair, and 0.5 s between the pairs.
    EXPECT_NEAR(turns[1]["Timing"].get<float>() - turns[0]["Timing"].get<float>(), 1.6f, 0.05f);
    EXPECT_NEAR(turns[2]["Timing"].get<float>() - turns[1]["Timing"].get<float>(), 0.6f, 0.05f);
    EXPECT_FLOAT_EQ(record["TimeSpent"].get<float>(), turns[2]["Timing"].get<float>());
}
} // namespace
