/*
 * Runs the roulette: a spin is paid for, a table row is drawn by its weight, and the item is
 * granted at once, before its result is shown. Restore ties the plays and the event's markers to
 * the save, and StartEvent afterwards compares them with the login days and the current event. The
 * items drawn gather in one list, which EndCollectReward shows.
 */
#include "content/events/roulette_system.h"

#include "contracts/ads_events.h"
#include "contracts/inventory_events.h"
#include "contracts/reward_events.h"
#include "contracts/save_events.h"
#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/database_manager.h"
#include "data/tables/event_tables.h"
#include "foundation/enumerable_utils.h"
#include "growth/profile/player_info_system.h"

namespace lf {
namespace {

constexpr char RewardSource[] = "rouletteReward";

}  // namespace

Task<int> RouletteSystem::TryGetSpinKey(ESpinType spinType) {
    if (spinType == ESpinType::Ads) {
        // Asked before the advertisement, so that nobody watches one without a spin left. The play
        // itself is taken after the watching, at the end.
        if (_plays.Ads.Value() <= 0) co_return NoSpin;
        // The wait can outlast the system, so self is tested before any member is used again.
        const Ref<RouletteSystem> self(this);
        const Completion<bool> watched;
        // The callback holds its own copy of the Completion, not a reference into this coroutine.
        TriggerEvent(ads_events::OnRequestShowAd{[watched](bool wasWatched) { watched.Set(wasWatched); }});
        if (!co_await watched.Wait() || !self) co_return NoSpin;
        TriggerEvent(ads_events::OnAdsWatched{});
    }
    co_return _plays.TryPay(spinType, ROULETTE_COIN_KEY) ? Pick() : NoSpin;
}

// Only shows the items; Pick has already granted them.
void RouletteSystem::EndCollectReward() const {
    TriggerEvent(reward_events::OnRequestShow{LthEntry::New(reward_events::RewardTitle), _rewardItems});
}

void RouletteSystem::Awake() {
    // Percent serves as the weight of a row in the draw, and the key is what the draw returns.
    for (const auto& [key, row] : Table<RouletteTable>().Fields) _picker.Add(key, row.Percent);
}

void RouletteSystem::OnEnable() {
    WhileEnabled().Listen<save_events::OnLoaded>([this] { Restore(); });
    WhileEnabled().Listen<save_events::OnLoadCompleted>([this] { StartEvent(); });
}

void RouletteSystem::Restore() {
    Life().Add(SaveUtils::GetOrSetAndObserve(_plays.Ads, save_keys::RouletteLeftAdSpinCount));
    Life().Add(SaveUtils::GetOrSetAndObserve(_plays.Free, save_keys::RouletteLeftFreeSpinCount));
    Life().Add(SaveUtils::GetOrSetAndObserve(_dailyLoginCount, save_keys::RouletteDailyLoginCount));
    Life().Add(SaveUtils::GetOrSetAndObserve(_eventId, save_keys::RouletteEventId));
}

void RouletteSystem::StartEvent() {
    Life().Observe(PlayerInfoSystem::Instance().DailyLoginCount(), [this](int loginDays) {
        // The day count of the last refill is saved, so starting again on the same login day gives
        // no new plays.
        if (loginDays == _dailyLoginCount.Value()) return;
        _dailyLoginCount.Set(loginDays);
        _plays.Refill();
    });
    if (_eventId.Value() != CurrentEventId) {
        _eventId.Set(CurrentEventId);
        _plays.StartOver(ROULETTE_COIN_KEY);
    }
}

// Draws a row, notes its item for the reward window and grants it. The returned row key tells the
// caller what was drawn.
int RouletteSystem::Pick() {
    const RouletteField& row = Row<RouletteTable>(_picker.GetRandomPick());
    EnumerableUtils::PlusOrAdd(_rewardItems, row.RewardItemKey, row.RewardCount);
    TriggerEvent(inventory_events::OnRequestAddItem{row.RewardItemKey, row.RewardCount, RewardSource});
    return row.Key;
}

}  // namespace lf
