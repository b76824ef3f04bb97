#pragma once

#include <array>
#include <utility>

#include "content/events/bingo_board_config.h"
#include "engine/core/reactive.h"
#include "engine/core/signal.h"

namespace lf {

// What a cell or a reward pays: (item key, amount), or (0, 0) for nothing.
using BingoPrize = std::pair<int, int>;

// A cell of the live bingo board. Its ColumIndex is Y, the row of the board it lies in, and its RowIndex is X.
// It goes from unmarked to marked (a play) to cleared (it lies in a complete line); only a load or a fresh board
// unmarks it again.
class BingoBoardSlot {
public:
    int ColumIndex() const { return _columIndex; }
    int RowIndex() const { return _rowIndex; }
    bool IsCollected() const { return _isCollected; }
    bool IsCleared() const { return _isCleared; }
    // The key of its row in the cell table.
    int CurrentDataIndex() const { return _currentDataIndex; }
    // Emitted when a play marks it and it has a prize; the screen plays its effect.
    const Signal<>& OnEffect() const { return _onEffect; }

    void InitBinggoSlotIndexs(int colums, int rows);
    void SetDataField(int bingoID) { _currentDataIndex = bingoID; }
    void SetProgress(bool progress) { _isCollected = progress; }
    void ResetState() { _isCollected = _isCleared = false; }
    // Marks it and answers its prize; (0, 0) if it was marked already. The argument is not used.
    BingoPrize OnCollected(bool state);
    void OnRequestClear();

private:
    int _columIndex = 0;
    int _rowIndex = 0;
    bool _isCollected = false;
    bool _isCleared = false;
    int _currentDataIndex = 0;
    Signal<> _onEffect;
};

// The state of the board that a play stores: what the system writes under "BingoBoardConfig".
struct BingoBoardUpdate {
    BingoBoardConfig::Grid BingoProgress{};
    int BingoLineRewardCount = 0;
    int BingoClearCount = 0;
};

// The live board: its 25 cells in the order of the cell table, and which lines have been completed on it. A line
// counts once a board. It writes the line count and the full-board flag of its owner, and raises the board's state
// after every play.
class BingoBoard {
public:
    static constexpr int Size = BingoBoardConfig::Size;
    using Grid = BingoBoardConfig::Grid;

    BingoBoard(Reactive<int>& lineClearCount, const Reactive<int>& allClearCount, Reactive<bool>& allClear);
    BingoBoard(const BingoBoard&) = delete;
    BingoBoard& operator=(const BingoBoard&) = delete;

    std::array<BingoBoardSlot, BingoBoardConfig::CellCount>& Slots() { return _binggoTableSlots; }
    const std::array<BingoBoardSlot, BingoBoardConfig::CellCount>& Slots() const { return _binggoTableSlots; }
    // After every check of a play, before its state is raised. The owner pays the lines and the board there.
    const Signal<>& OnCheckComplete() const { return _onCheckComplete; }

    // A uniformly random unmarked cell; null when every cell is marked.
    BingoBoardSlot* GetRandomSlot();
    // A fresh board. The count of cleared boards stays.
    void ResetBingo();
    // Takes on a stored board and finds its complete lines without counting them.
    void LoadBingoBoard(const BingoBoardConfig& config);
    // After a cell has been marked: counts and clears the lines that it completes, and raises the board's state.
    void CheckBingo();

    bool CheckRows(const Grid& grid, bool counting);
    bool CheckColumns(const Grid& grid, bool counting);
    bool CheckRightDiagonal(const Grid& grid, bool counting);
    bool CheckLeftDiagonal(const Grid& grid, bool counting);
    // Clears the cells of every completed line in each direction in which a new one was found.
    void ClearBingoSlots(const Grid& grid, bool rowBingo, bool columnBingo, bool rightDiagonalBingo,
                         bool leftDiagonalBingo);
    void CheckFullClear();

private:
    Grid CurrentGrid() const;
    void BindCellData();
    void CountLine(bool counting);
    void CheckLines(const Grid& grid, bool counting);

    std::array<BingoBoardSlot, BingoBoardConfig::CellCount> _binggoTableSlots;
    std::array<bool, Size> rowCleared{};
    std::array<bool, Size> columnCleared{};
    bool rightDiagonalCleared = false;
    bool leftDiagonalCleared = false;
    Reactive<int>& _lineClearCount;
    const Reactive<int>& _allClearCount;
    Reactive<bool>& _allClear;
    Signal<> _onCheckComplete;
};

// A line reward or a board reward of the bingo page, one row of the reward table. RewardNum is the row's threshold.
class BingoRewardSlot {
public:
    static constexpr int NoReward = -1;

    int RewardIndex() const { return _rewardIndex; }
    // The count of lines or boards at which it pays; 0 for a slot without a row.
    int RewardNum() const;
    bool IsRewarded() const { return _isRewarded; }

    void InitRewardSlot(int rewardIndex);
    // Pays once, when the count has reached its threshold, and is then ticked off.
    BingoPrize OnRequestReward(int count);

private:
    int _rewardIndex = NoReward;
    bool _isRewarded = false;
};

}  // namespace lf
