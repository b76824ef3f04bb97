#pragma once

#include "engine/core/per_run.h"
#include "engine/core/reactive.h"

namespace lf {

// The player's settings that the battle follows. The settings system, which stores them, keeps these up to date.
struct BattleSettings {
    static BattleSettings& Current() { return PerRun<BattleSettings>(); }

    // Whether damage numbers float over monsters.
    Reactive<bool> IsDamage{true};
};

}  // namespace lf
