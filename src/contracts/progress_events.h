#pragma once

#include "contracts/stat_types.h"
#include "foundation/big_wrapper.h"

// The steps of the player's progress that content locks and quests wait for.
namespace lf::progress_events {

// Raised when a scene has loaded the best stage, and at every change of it.
struct OnBestStageChanged {
    int BestStage = 0;
};

// A stat has been trained by Amount levels, up to the level Current.
struct OnLevelChanged {
    EStats Stats = EStats::None;
    BigWrapper Amount;
    BigWrapper Current;
};

// The character has gained Amount levels.
struct OnLevelUpdated {
    BigWrapper Level;
    BigWrapper Amount;
};

}  // namespace lf::progress_events
