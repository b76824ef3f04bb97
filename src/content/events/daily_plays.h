#pragma once

#include "engine/core/reactive.h"

namespace lf {

// How one play of bingo or the roulette is paid: with one of the day's advertisement or free plays, or with a coin.
enum class EPlayType { Ads = 0, Free = 1, Normal = 2 };

// The advertisement and free plays that an event has left today.
struct DailyPlays {
    static constexpr int AdsPerDay = 3;
    static constexpr int FreePerDay = 3;

    Reactive<int> Ads{AdsPerDay};
    Reactive<int> Free{FreePerDay};

    void Refill();
    // Takes one play of that type; a Normal one costs one of the item `coinKey`. False when there is none.
    bool TryPay(EPlayType type, int coinKey);
    // For a new event, to which neither plays nor coins carry over.
    void StartOver(int coinKey);
};

}  // namespace lf
