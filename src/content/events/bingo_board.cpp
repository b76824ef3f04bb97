/*
 * Runs the rules of the bingo board. A play takes a random unmarked cell, marks it through
 * OnCollected and then calls CheckBingo, which looks for new complete lines, clears their cells,
 * tells the owner and raises the state to store. The line flags make a line count once until the
 * board is reset or loaded. Loading goes through the same line search with counting off, since the
 * stored line count already holds those lines. The reward slots at the end pay once against a
 * count that the owner passes in.
 */
#include "content/events/bingo_board.h"

#include <algorithm>
#include <vector>

#include "data/tables/database_manager.h"
#include "data/tables/event_tables.h"
#include "engine/core/event_bus.h"
#include "foundation/random_utils.h"

namespace lf {
void BingoBoardSlot::InitBinggoSlotIndexs(int colums, int rows) {
    _columIndex = colums;
    _rowIndex = rows;
}

// The cell is marked before its row is looked up, so a cell without a row still counts towards
// lines and merely pays nothing.
BingoPrize BingoBoardSlot::OnCollected(bool /*state*/) {
    if (_isCollected) return {0, 0};
    _isCollected = true;
    const auto* row = FindRow<EventBingoDataTable>(_currentDataIndex);
    if (!row) return {0, 0};
    _onEffect.Emit();
    return {row->RewardGoodsItemID01, row->RewardGoodsItemCount01};
}

// Clearing leaves the collected mark alone; it feeds the test for a full board.
void BingoBoardSlot::OnRequestClear() { _isCleared = true; }

// The counters are held by reference and must outlive the board. Index 7 becomes Y 1, X 2 (7 / 5
// and 7 % 5).
BingoBoard::BingoBoard(Reactive<int>& lineClearCount, const Reactive<int>& allClearCount, Reactive<bool>& allClear)
    : _lineClearCount(lineClearCount), _allClearCount(allClearCount), _allClear(allClear) {
    // The cells lie row by row, like the keys of the cell table.
    for (int i = 0; i < std::ssize(_binggoTableSlots); ++i)
        _binggoTableSlots[i].InitBinggoSlotIndexs(i / Size, i % Size);
    BindCellData();
}

BingoBoardSlot* BingoBoard::GetRandomSlot() {
    // Collecting the open indexes first gives them equal chances and needs no retries on a nearly
    // full board.
    std::vector<int> open;
    for (int i = 0; i < std::ssize(_binggoTableSlots); ++i) {
        if (!_binggoTableSlots[i].IsCollected()) open.push_back(i);
    }
    if (open.empty()) return nullptr;
    return &_binggoTableSlots[RandomUtils::RandomElement(open)];
}

void BingoBoard::ResetBingo() {
    rowCleared = {};
    columnCleared = {};
    rightDiagonalCleared = leftDiagonalCleared = false;
    // Both values belong to the owner, so whoever needs the old line count or the full-board flag
    // has to read it before this call.
    _lineClearCount.Set(0);
    _allClear.Set(false);
    for (BingoBoardSlot& slot : _binggoTableSlots) slot.ResetState();
    BindCellData();
}

// The line flags start from false, so the search at the end finds all complete lines of the stored
// board again and clears their cells. The line count is left as the owner set it, but a full board
// does raise the full-board flag.
void BingoBoard::LoadBingoBoard(const BingoBoardConfig& config) {
    rowCleared = {};
    columnCleared = {};
    rightDiagonalCleared = leftDiagonalCleared = false;
    Grid grid{};
    for (BingoBoardSlot& slot : _binggoTableSlots) {
        slot.ResetState();
        const bool isCollected = config.BingoProgress[slot.ColumIndex()][slot.RowIndex()];
        slot.SetProgress(isCollected);
        grid[slot.ColumIndex()][slot.RowIndex()] = isCollected;
    }
    BindCellData();
    CheckLines(grid, false);
}

void BingoBoard::CheckBingo() {
    // The grid is copied before the owner is told, because the owner may replace a full board in
    // that signal. The update then carries the old, fully marked grid together with the counters
    // as they stand after the reset, such as a line count of 0.
    const Grid grid = CurrentGrid();
    CheckLines(grid, true);
    _onCheckComplete.Emit();
    TriggerEvent(BingoBoardUpdate{grid, _lineClearCount.Value(), _allClearCount.Value()});
}

void BingoBoard::CheckLines(const Grid& grid, bool counting) {
    // Every check runs, whatever the others found.
    const bool row = CheckRows(grid, counting);
    const bool column = CheckColumns(grid, counting);
    const bool rightDiagonal = CheckRightDiagonal(grid, counting);
    const bool leftDiagonal = CheckLeftDiagonal(grid, counting);
    // The flags say in which directions this check found something new, not which line it was.
    if (row || column || rightDiagonal || leftDiagonal) ClearBingoSlots(grid, row, column, rightDiagonal, leftDiagonal);
    CheckFullClear();
}

bool BingoBoard::CheckRows(const Grid& grid, bool counting) {
    bool found = false;
    for (int y = 0; y < Size; ++y) {
        // A row that was completed earlier is skipped, so later plays do not count it again. One
        // cell can still complete several lines: closing a row and a column in one play adds 2.
        if (rowCleared[y] || !std::ranges::all_of(grid[y], std::identity{})) continue;
        rowCleared[y] = found = true;
        CountLine(counting);
    }
    return found;
}

bool BingoBoard::CheckColumns(const Grid& grid, bool counting) {
    bool found = false;
    for (int x = 0; x < Size; ++x) {
        // The grid is stored by rows, so a column is tested by reading place x in each of them.
        if (columnCleared[x] || !std::ranges::all_of(grid, [x](const auto& row) { return row[x]; })) continue;
        columnCleared[x] = found = true;
        CountLine(counting);
    }
    return found;
}

bool BingoBoard::CheckRightDiagonal(const Grid& grid, bool counting) {
    if (rightDiagonalCleared) return false;
    for (int i = 0; i < Size; ++i) {
        // Cells (0,0) to (4,4), where Y equals X.
        if (!grid[i][i]) return false;
    }
    rightDiagonalCleared = true;
    CountLine(counting);
    return true;
}

bool BingoBoard::CheckLeftDiagonal(const Grid& grid, bool counting) {
    if (leftDiagonalCleared) return false;
    for (int i = 0; i < Size; ++i) {
        // Cells (0,4) to (4,0), where Y and X add up to 4.
        if (!grid[i][Size - 1 - i]) return false;
    }
    leftDiagonalCleared = true;
    CountLine(counting);
    return true;
}

void BingoBoard::ClearBingoSlots(const Grid& /*grid*/, bool rowBingo, bool columnBingo, bool rightDiagonalBingo,
                                 bool leftDiagonalBingo) {
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Cells are found by their own coordinates, so this does not depend on their order in
            // the array.
            const auto slot = std::ranges::find_if(_binggoTableSlots, [y, x](const BingoBoardSlot& cell) {
                return cell.ColumIndex() == y && cell.RowIndex() == x;
            });
            if (slot == _binggoTableSlots.end()) continue;
            // With a new row, rows completed earlier are cleared again too, which changes nothing
            // because clearing just sets a flag.
            if (rowBingo && rowCleared[y]) slot->OnRequestClear();
            if (columnBingo && columnCleared[x]) slot->OnRequestClear();
            if (rightDiagonalBingo && y == x && rightDiagonalCleared) slot->OnRequestClear();
            if (leftDiagonalBingo && y == Size - 1 - x && leftDiagonalCleared) slot->OnRequestClear();
        }
    }
}

// A full board is exactly one with every cell marked: the last cell always completes its row.
void BingoBoard::CheckFullClear() {
    if (std::ranges::all_of(_binggoTableSlots, &BingoBoardSlot::IsCleared)) _allClear.Set(true);
}

BingoBoard::Grid BingoBoard::CurrentGrid() const {
    Grid grid{};
    for (const BingoBoardSlot& slot : _binggoTableSlots) grid[slot.ColumIndex()][slot.RowIndex()] = slot.IsCollected();
    return grid;
}

// The k-th cell shows the cell table's row k.
void BingoBoard::BindCellData() {
    for (const auto& [key, row] : Table<EventBingoDataTable>().Fields) {
        // Keys start at 1 and indexes at 0, so keys 1 to 25 fill cells 0 to 24, and rows with
        // other keys are ignored.
        if (key >= 1 && key <= std::ssize(_binggoTableSlots)) _binggoTableSlots[key - 1].SetDataField(key);
    }
}

void BingoBoard::CountLine(bool counting) {
    if (counting) _lineClearCount.Set(_lineClearCount.Value() + 1);
}

int BingoRewardSlot::RewardNum() const {
    const auto* row = FindRow<EventBingoRewardDataTable>(_rewardIndex);
    return row ? row->BingoClearCount : 0;
}

void BingoRewardSlot::InitRewardSlot(int rewardIndex) {
    _rewardIndex = rewardIndex;
    _isRewarded = false;
}

BingoPrize BingoRewardSlot::OnRequestReward(int count) {
    // With a threshold of 3, a count of 2 pays nothing and leaves the slot open, and a count of 5
    // pays it. A slot without a row has the threshold 0, so it is ticked off at once with an empty
    // prize.
    if (_isRewarded || count < RewardNum()) return {0, 0};
    _isRewarded = true;
    const auto* row = FindRow<EventBingoRewardDataTable>(_rewardIndex);
    return row ? BingoPrize{row->RewardGoodsItemID01, row->RewardGoodsItemCount01} : BingoPrize{0, 0};
}

}  // namespace lf
