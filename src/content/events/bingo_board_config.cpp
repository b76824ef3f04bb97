#include "content/events/bingo_board_config.h"

namespace lf {
namespace {

constexpr int Size = BingoBoardConfig::Size;

int RowOf(int cell) { return (cell - 1) / Size; }
int ColumnOf(int cell) { return (cell - 1) % Size; }

}  // namespace

bool BingoBoardConfig::IsCollected(int cell) const { return BingoProgress.at(RowOf(cell)).at(ColumnOf(cell)); }

bool BingoBoardConfig::IsCleared(int cell) const { return CompleteLinesThrough(cell) > 0; }

std::vector<int> BingoBoardConfig::OpenCells() const {
    std::vector<int> cells;
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (!IsCollected(cell)) cells.push_back(cell);
    }
    return cells;
}

void BingoBoardConfig::Collect(int cell) {
    if (IsCollected(cell)) return;
    BingoProgress[RowOf(cell)][ColumnOf(cell)] = true;
    BingoLineRewardCount += CompleteLinesThrough(cell);
}

int BingoBoardConfig::CompleteLinesThrough(int cell) const {
    const int y = RowOf(cell);
    const int x = ColumnOf(cell);
    bool row = true;
    bool column = true;
    bool rightDiagonal = x == y;
    bool leftDiagonal = x + y == Size - 1;
    for (int i = 0; i < Size; ++i) {
        row &= BingoProgress[y][i];
        column &= BingoProgress[i][x];
        rightDiagonal &= BingoProgress[i][i];
        leftDiagonal &= BingoProgress[i][Size - 1 - i];
    }
    return row + column + rightDiagonal + leftDiagonal;
}

}  // namespace lf
