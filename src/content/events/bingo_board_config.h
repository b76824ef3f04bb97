#pragma once

#include <array>
#include <vector>

#include <boost/describe/class.hpp>

namespace lf {

// The bingo board and its two counters, as the save holds them. Cells are numbered from 1, row by row, like the rows
// of the cell table. The live board and its rules are BingoBoard.
struct BingoBoardConfig {
    static constexpr int Size = 5;
    static constexpr int CellCount = Size * Size;
    static constexpr int LineCount = 2 * Size + 2;

    // [Y][X]: the row of the board, then the place in it.
    using Grid = std::array<std::array<bool, Size>, Size>;

    Grid BingoProgress{};
    int BingoLineRewardCount = 0;  // on this board
    int BingoClearCount = 0;       // boards, since the event began

    bool IsCollected(int cell) const;
    std::vector<int> OpenCells() const;
};
BOOST_DESCRIBE_STRUCT(BingoBoardConfig, (), (BingoProgress, BingoLineRewardCount, BingoClearCount))

}  // namespace lf
