#pragma once

#include "contracts/item_counts.h"
#include "engine/core/date_time.h"
#include "engine/core/reactive.h"
#include "engine/scene/singleton.h"

namespace lf {

// Pays for the time the game was closed or paused: one clear for every two clear times of the saved stage, without the
// player's bonuses. A gap that ends in a dungeon is not paid.
class OfflineRewardSystem : public PersistentSingleton<OfflineRewardSystem> {
public:
    static constexpr TimeSpan MaxOfflineTime = std::chrono::hours(20);

    // True from a payout until the popup that shows it has closed.
    const Reactive<bool>& IsShowOfflineReward() const { return _isShowOfflineReward; }
    void HideOfflineReward() { _isShowOfflineReward.Set(false); }
    TimeSpan LastOfflineTime() const { return _lastOfflineTime; }
    const ItemCounts& LastReward() const { return _lastReward; }

    void SendReward(TimeSpan span);

private:
    void Awake() override;
    void CatchUp(TimeSpan ignoredGap);

    Reactive<DateTime> _lastOnlineTime;
    Reactive<bool> _isShowOfflineReward{false};
    TimeSpan _lastOfflineTime{};
    ItemCounts _lastReward;
    Subscription _firstLoad;
    Subscription _firstScreens;
};

}  // namespace lf
