#pragma once

#include "Quartiles.h"
#include "TaskFigures.h"
#include "game/research/MatchingPacket.h"

#include <map>
#include <string>
#include <vector>

// The matching task's figures on the report's first screen: turns, time, turn times and accuracy by board
// size.
class MatchingFigures : public TaskFigures
{
public:
    struct BoardSize
    {
        std::string GridSize;
        size_t Boards = 0;
        Quartiles Turns;
        Quartiles Seconds;
        Quartiles TurnSeconds;
        Quartiles Accuracy;
    };

    void Add(const RecordRef& inRecord) override;
    void Add(const MatchingPacket& inRecord);
    std::string Html() const override;

    // Board sizes by their number of cells, smaller first.
    std::vector<BoardSize> BoardSizes() const;

private:
    struct BoardFigures
    {
        std::vector<double> Turns;
        std::vector<double> Seconds;
        std::vector<double> TurnSeconds;
        std::vector<double> Accuracy;
    };

    std::map<std::string, BoardFigures> _boards;
};
