/*
 * Keeps the running buffs as end times by id and holds a stat modifier in place for each stat they
 * raise. Once the save is loaded, Restore binds the maps to it, drops what has ended, applies the
 * rest again and starts a poll that ends buffs and notices a new day. Activations meet in RunUntil
 * and endings in DeactivateBuff, which keep map, modifier and events in step. An advertisement
 * passes through OfferAd and, if watched, RewardAd, which counts the use and calls the chosen
 * activation.
 */
#include "growth/buffs/buff_system.h"

#include <algorithm>
#include <array>
#include <limits>

#include "contracts/ads_events.h"
#include "contracts/buff_types.h"
#include "contracts/dialog_events.h"
#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/buff_table.h"
#include "data/tables/database_manager.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "growth/stats/stat_modifier.h"

namespace lf {
namespace {

// Ids up to this one can be made permanent; ids above it have a daily free counter instead.
constexpr int LastAdsBuff = 9;
constexpr int FirstHotTimeBuff = std::to_underlying(ERewardAdType::HotTimeGold);
constexpr std::array HotTimeBuffs{FirstHotTimeBuff, std::to_underlying(ERewardAdType::HotTimeExp)};
// A buff can therefore outlast its end time by about a second.
constexpr double PollSeconds = 1;

const auto& BuffRows() { return Table<BuffDataTable>().Fields; }

// The AdsCoolTime column serves as the buff's length in minutes: 30 there gives a buff of half an
// hour.
TimeSpan LengthOf(int buffID) { return std::chrono::minutes(Row<BuffDataTable>(buffID).AdsCoolTime); }

// Named after the stat, so buffs of one stat replace each other.
std::string ModifierID(const BuffDataField& row) { return fmt::format("Buff_{}", std::to_underlying(row.Stat_Type)); }

void AddStatModifier(const BuffDataField& row) {
    RequestAddStatModifier(row.Stat_Type, {ModifierID(row), row.Stat_Value});
}

}  // namespace

void BuffSystem::OnEnable() {
    Scope& scope = WhileEnabled();
    scope.Listen<OnRequestActiveBuff>(
        [this](const auto& request) { OfferAd({request.BuffID}, &BuffSystem::ActivateBuff); });
    scope.Listen<OnRequestRemoveBuff>([this](const auto& request) { DeactivateBuff(request.BuffID); });
    scope.Listen<ads_events::OnPurchaseAdRemovePackage>([this] {
        // The flag is for Restore, in case this event comes before the save is loaded. The loop
        // passes every id, and ActivateBuffForever ignores those that cannot be permanent.
        _isForeverAdsBuff = true;
        for (const auto& [id, row] : BuffRows()) ActivateBuffForever(id);
    });
    scope.Listen<save_events::OnLoaded>([this] { Restore(); });
}

void BuffSystem::Restore() {
    // The shop hears of the load first, and may have made buffs permanent that the save still holds as timed.
    Life().Add(SaveUtils::OverwriteAndObserve(_activeBuffs, save_keys::ActiveBuff));
    for (const auto& [id, row] : BuffRows()) {
        if (_isForeverAdsBuff && id <= LastAdsBuff) _activeBuffs.Set(id, Forever);
    }
    Life().Add(SaveUtils::OverwriteAndObserve(_adsRemains, save_keys::AdsRemains));
    Life().Add(SaveUtils::GetOrSetAndObserve(_lastWatchedTime, save_keys::LastWatchedTime));
    Life().Add(SaveUtils::OverwriteAndObserve(_freeRemains, save_keys::BuffFreeRemains));
    // Only ids without a counter get a full one, such as a row new to the table; uses already
    // spent today stay spent.
    for (const auto& [id, row] : BuffRows()) {
        if (!_adsRemains.Contains(id)) _adsRemains.Set(id, row.DailyLimit);
        if (id > LastAdsBuff && !_freeRemains.Contains(id)) _freeRemains.Set(id, FreeCount);
    }

    // Comes before ResumeBuffs, which would otherwise give buffs that ended while the game was
    // closed their modifiers back.
    ExpireBuffs();
    Life().Run(ResumeBuffs());
    Life().Run(Every(PollSeconds, [this] {
        ExpireBuffs();
        RefreshAtNewDay();
    }));
}

// Applies one saved buff per frame. A buff may end between two frames, and the save may name an id
// that the table lacks, so both are checked at each step.
Task<> BuffSystem::ResumeBuffs() {
    for (int id : ActiveIDs()) {
        if (IsActiveBuff(id) && BuffRows().contains(id)) RunUntil(id, _activeBuffs.At(id));
        co_await NextFrame();
    }
}

void BuffSystem::ExpireBuffs() {
    for (int id : ActiveIDs()) {
        if (IsActiveBuff(id) && _activeBuffs.At(id) <= DateTime::Now()) DeactivateBuff(id);
    }
}

// Only a later day counts, or setting the clock back and forth would give uses without end.
void BuffSystem::RefreshAtNewDay() {
    // With a stamp of 10 May, 11 May refills the counters and moves the stamp. Going back to 9 May
    // and then to 11 May again refills nothing.
    if (DateTime::Now().Date() <= _lastWatchedTime.Value().Date()) return;
    _lastWatchedTime.Set(DateTime::Now());
    for (const auto& [id, row] : BuffRows()) {
        _adsRemains.Set(id, row.DailyLimit);
        if (id > LastAdsBuff) _freeRemains.Set(id, FreeCount);
    }
}

// A copy of the keys, because callers remove buffs from the map while they go through them.
std::vector<int> BuffSystem::ActiveIDs() const {
    std::vector<int> ids;
    for (const auto& [id, end] : _activeBuffs) ids.push_back(id);
    return ids;
}

// Gives 0 for a buff that is not running, and also for one whose time is up but which the next
// poll has yet to remove.
float BuffSystem::GetRemainingBuffTime(int buffID) const {
    const DateTime* end = _activeBuffs.Find(buffID);
    return end ? std::max(static_cast<float>(TotalSeconds(*end - DateTime::Now())), 0.0f) : 0;
}

int BuffSystem::GetRemainAdCount(int buffID) const {
    const int* left = _adsRemains.Find(buffID);
    return left ? *left : Row<BuffDataTable>(buffID).DailyLimit;
}

int BuffSystem::GetRemainFreeCount(int buffID) const {
    if (buffID < FirstHotTimeBuff) return -1;
    const int* left = _freeRemains.Find(Row<BuffDataTable>(buffID).Key);
    return left ? *left : FreeCount;
}

void BuffSystem::RequestActiveHotTimeFreeBuff() {
    // All or nothing: if either buff of the pair has no free use left, neither is started and no
    // use is taken.
    if (std::ranges::any_of(HotTimeBuffs, [this](int id) { return GetRemainFreeCount(id) <= 0; })) return;
    // Both counters drop before either buff starts, so a listener to OnBuffActived sees the final
    // counts.
    for (int id : HotTimeBuffs) _freeRemains.Set(id, GetRemainFreeCount(id) - 1);
    for (int id : HotTimeBuffs) ActivateCumulativeBuff(id);
}

void BuffSystem::RequestActiveHotTimeAdsBuff() {
    OfferAd({HotTimeBuffs.begin(), HotTimeBuffs.end()}, &BuffSystem::ActivateCumulativeBuff);
}

void BuffSystem::OfferAd(std::vector<int> buffIDs, Activation activate) {
    if (std::ranges::any_of(buffIDs, [this](int id) { return GetRemainAdCount(id) <= 0; })) return;
    // The answer comes later, so the callback owns a copy of the ids and checks that this system
    // still exists; if it is gone, there is no reward.
    TriggerEvent(ads_events::OnRequestShowAd{[self = Ref(this), buffIDs, activate](bool wasWatched) {
        if (!wasWatched) {
            TriggerEvent(dialog_events::OnRequestShow{.Description = LthEntry::New(ads_events::NotWatchedText)});
        } else if (self) {
            self->RewardAd(buffIDs, activate);
        }
    }});
}

void BuffSystem::RewardAd(const std::vector<int>& buffIDs, Activation activate) {
    // Or an advertisement watched across midnight would pass for the new day's refresh.
    RefreshAtNewDay();
    // With a daily limit of 3 and one use left before midnight, the refresh above gives 3 and this
    // leaves 2.
    for (int id : buffIDs) _adsRemains.Set(id, std::max(GetRemainAdCount(id) - 1, 0));
    for (int id : buffIDs) (this->*activate)(id);
    TriggerEvent(ads_events::OnAdsWatched{});
    // The stamp never moves back, even if the clock has; an earlier stamp would let
    // RefreshAtNewDay refill the same day twice.
    _lastWatchedTime.Set(std::max(_lastWatchedTime.Value(), DateTime::Now()));
}

void BuffSystem::ActivateBuff(int buffID) { RunUntil(buffID, DateTime::Now() + LengthOf(buffID)); }

// With a length of 30 minutes, a buff with 10 left runs for 40 more. One that is over but not yet
// removed counts from now, so it gets 30. A permanent one stays at Forever.
void BuffSystem::ActivateCumulativeBuff(int buffID) {
    const DateTime* end = _activeBuffs.Find(buffID);
    const DateTime from = end ? std::max(*end, DateTime::Now()) : DateTime::Now();
    RunUntil(buffID, std::min(from + LengthOf(buffID), Forever));
}

void BuffSystem::ActivateBuffForever(int buffID) {
    if (buffID <= LastAdsBuff) RunUntil(buffID, Forever);
}

void BuffSystem::ActivateBuffWithRemainingTime(int buffID, float remainingMinutes) {
    // Computed in double, because 60 times the largest float would overflow a float.
    const double seconds = 60.0 * remainingMinutes;
    if (seconds < TotalSeconds(Forever - DateTime::Now())) return RunUntil(buffID, DateTime::Now().AddSeconds(seconds));
    // The largest float is the accepted way to ask for a permanent buff, so only other excessive
    // values are logged.
    if (remainingMinutes != std::numeric_limits<float>::max()) {
        Log::Warning("Remaining time is too large. Setting deactivation time to DateTime.MaxValue.");
    }
    RunUntil(buffID, Forever);
}

// The end time is stored before the event is raised, so listeners already find the buff active.
// Running it again for an active buff replaces its end.
void BuffSystem::RunUntil(int buffID, DateTime end) {
    const BuffDataField& row = Row<BuffDataTable>(buffID);
    _activeBuffs.Set(buffID, end);
    Log::Info(fmt::format("Buff {} activated. Cooldown ends at {}.", row.Name, end.ToString()));
    AddStatModifier(row);
    TriggerEvent(OnBuffActived{buffID});
}

void BuffSystem::DeactivateBuff(int buffID) {
    if (!_activeBuffs.Remove(buffID)) return;
    if (const auto* ended = FindRow<BuffDataTable>(buffID)) {
        RequestRemoveStatModifier(ended->Stat_Type, ModifierID(*ended));
        // Buffs of one stat share a modifier ID, so the removal also took away the bonus of any
        // other running buff of that stat. Those are added again; the ended one has already left
        // the map.
        for (const auto& [id, row] : BuffRows()) {
            if (row.Stat_Type == ended->Stat_Type && IsActiveBuff(id)) AddStatModifier(row);
        }
    }
    TriggerEvent(OnBuffDeActived{buffID});
}

}  // namespace lf
