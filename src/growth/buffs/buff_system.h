#pragma once

#include <functional>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/reactive.h"
#include "engine/core/reactive_map.h"
#include "engine/scene/singleton.h"

namespace lf {

// Timed stat bonuses, earned by watching advertisements a few times a day, and the hot-time pair, which is also free
// once a day. They end by the device's clock, so they run on while the game is closed. Ids are keys of the buff table.
class BuffSystem : public Singleton<BuffSystem> {
public:
    // The end of a permanent buff: the last tick of the year 9999.
    static constexpr DateTime Forever{3'155'378'975'999'999'999};
    // Free uses a day.
    static constexpr int FreeCount = 1;

    // Offers an advertisement for the buff.
    struct OnRequestActiveBuff {
        int BuffID = 0;
    };
    struct OnRequestRemoveBuff {
        int BuffID = 0;
    };
    struct OnBuffActived {
        int BuffID = 0;
    };
    struct OnBuffDeActived {
        int BuffID = 0;
    };

    // End times by id.
    const ReactiveMap<int, DateTime>& ActiveBuffs() const { return _activeBuffs; }
    bool IsActiveBuff(int buffID) const { return _activeBuffs.Contains(buffID); }
    // In seconds.
    float GetRemainingBuffTime(int buffID) const;
    // Whether the advertisement buffs have been bought for good.
    bool IsForeverAdsBuff() const { return _isForeverAdsBuff; }

    // The uses left today.
    const ReactiveMap<int, int>& AdsRemains() const { return _adsRemains; }
    const ReactiveMap<int, int>& BuffFreeRemains() const { return _freeRemains; }
    int GetRemainAdCount(int buffID) const;
    // Whether an advertisement is worth offering: one is left, and the buff is not running.
    bool CanWatchAd(int buffID) const { return GetRemainAdCount(buffID) > 0 && !IsActiveBuff(buffID); }
    // -1 for a buff without free uses.
    int GetRemainFreeCount(int buffID) const;
    const Reactive<DateTime>& LastWatchedTime() const { return _lastWatchedTime; }

    void RequestActiveHotTimeFreeBuff();
    void RequestActiveHotTimeAdsBuff();

    // Runs for the row's length from now.
    void ActivateBuff(int buffID);
    // Adds the row's length to the time that is left.
    void ActivateCumulativeBuff(int buffID);
    // Only advertisement buffs can be permanent.
    void ActivateBuffForever(int buffID);
    void ActivateBuffWithRemainingTime(int buffID, float remainingMinutes);
    void DeactivateBuff(int buffID);

private:
    using Activation = void (BuffSystem::*)(int);

    void OnEnable() override;
    void Restore();
    Task<> ResumeBuffs();
    void ExpireBuffs();
    void RefreshAtNewDay();
    void OfferAd(std::vector<int> buffIDs, Activation activate);
    void RewardAd(const std::vector<int>& buffIDs, Activation activate);
    void RunUntil(int buffID, DateTime end);
    std::vector<int> ActiveIDs() const;

    ReactiveMap<int, DateTime> _activeBuffs;
    ReactiveMap<int, int> _adsRemains;
    ReactiveMap<int, int> _freeRemains;
    Reactive<DateTime> _lastWatchedTime;
    bool _isForeverAdsBuff = false;
};

}  // namespace lf
