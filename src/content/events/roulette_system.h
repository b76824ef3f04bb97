#pragma once

#include "content/events/daily_plays.h"
#include "contracts/item_counts.h"
#include "contracts/item_keys.h"
#include "engine/scene/singleton.h"
#include "foundation/weighted_random_picker.h"

namespace lf {

// The roulette event. A spin picks a row of the roulette table by weight and grants it at once; the wheel only shows
// the result. The day's spins come back with each login day.
class RouletteSystem : public Singleton<RouletteSystem> {
public:
    using ESpinType = EPlayType;

    static constexpr int ROULETTE_COIN_KEY = item_keys::RouletteCoin;
    // Raise it for a new event: the coins of an earlier one are dropped.
    static constexpr int CurrentEventId = 1001;
    static constexpr int NoSpin = -1;

    const Reactive<int>& LeftAdSpinCount() const { return _plays.Ads; }
    const Reactive<int>& LeftFreeSpinCount() const { return _plays.Free; }

    // The key of the row won, or NoSpin when it cannot be paid. An advertisement spin is spent only once its
    // advertisement has been watched.
    Task<int> TryGetSpinKey(ESpinType spinType);

    // Around a run of spins: the second shows all that was won since the first.
    void StartCollectReward() { _rewardItems.clear(); }
    void EndCollectReward() const;

private:
    void Awake() override;
    void OnEnable() override;

    void Restore();
    void StartEvent();
    int Pick();

    WeightedRandomPicker<int> _picker;
    DailyPlays _plays;
    Reactive<int> _dailyLoginCount;  // at the last refill
    Reactive<int> _eventId;
    ItemCounts _rewardItems;
};

}  // namespace lf
