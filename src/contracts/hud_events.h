#pragma once

#include <functional>
#include <string>

#include "contracts/item_counts.h"

// What the battle asks of the screens around it. Durations are in seconds.
namespace lf::hud_events {

// The fader that covers the field between two stages.
inline constexpr int StageFaderId = 101;

struct OnRequestShowBossWarning {
    float Duration = 0;
};

struct OnRequestShowBossCrash {
    float Duration = 0;
};

struct OnRequestShowBossHealthBar {};

// A banner with a plain title.
struct OnRequestShowStageClearPopup {
    int Duration = 0;
    std::string Title;
};

struct OnRequestShowStageClearPopupWithCallBack {
    int Duration = 0;
    std::function<void()> CallBack;
    std::string Title;
};

// What a stage clear has paid.
struct OnRequestShowStageFirstClearPopup {
    int Duration = 0;
    ItemCounts RewardItems;

    OnRequestShowStageFirstClearPopup(int duration, const ItemCountRange auto& items)
        : Duration(duration), RewardItems(ToItemCounts(items)) {}
    OnRequestShowStageFirstClearPopup(int duration, int key, const BigWrapper& count)
        : Duration(duration), RewardItems{{key, count}} {}
};

// Loot for the list of what has been gathered.
struct OnAddedRootItem {
    ItemCounts DrawingItems;

    explicit OnAddedRootItem(const ItemCountRange auto& items) : DrawingItems(ToItemCounts(items)) {}
    OnAddedRootItem(int key, const BigWrapper& count) : DrawingItems{{key, count}} {}
};

// The player has been idle for long: the power-save screen takes over.
struct OnRequestShowSaveModePopup {};

}  // namespace lf::hud_events

// The defeat popup, as a dungeon uses it.
namespace lf::continue_events {

struct OnRequestShow {
    int Delay = 0;                   // seconds until OnClosed
    bool RemoveButtonEvent = false;  // its shortcuts do nothing
};

struct OnClosed {};

}  // namespace lf::continue_events
