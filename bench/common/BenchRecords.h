#pragma once

#include "game/research/MatchingPacket.h"
#include "game/research/MemoryListPacket.h"

#include <filesystem>
#include <string>

// Research records the size of real ones, which `check` finds sound: a Tamil pool of 20 words of which 16 are
// shown, a 5x4 board of 20 turns. inIndex makes each one's time its own, as no two rounds take the same time.
class BenchRecords
{
public:
    static MemoryListPacket Answer(int inIndex);
    static MatchingPacket Board(int inIndex);
    // A data folder of inCount answers and inCount boards in the temporary folder, spread over installations
    // of inPerInstallation records each; returns its path. The caller removes it.
    static std::filesystem::path WriteDataFolder(const std::string& inName, int inCount, int inPerInstallation);
    // The size of the record files of a data folder, for a benchmark's input_MB.
    static double RecordMegabytes(const std::filesystem::path& inFolder);
};
