/*
 * Reads the saved grid by cell number.
 */
#include "content/events/bingo_board_config.h"

namespace lf {

// Cell 8 is row 1, place 2, both from 0. Numbers outside 1 to 25 make at() throw.
bool BingoBoardConfig::IsCollected(int cell) const { return BingoProgress.at((cell - 1) / Size).at((cell - 1) % Size); }

std::vector<int> BingoBoardConfig::OpenCells() const {
    std::vector<int> cells;
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (!IsCollected(cell)) cells.push_back(cell);
    }
    return cells;
}

}  // namespace lf
