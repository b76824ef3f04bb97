#pragma once

#include "contracts/stage_types.h"

namespace lf::stage_events {

// The stage's monsters are loaded and its fight begins now.
struct OnStageChanged {
    int StageKey = 0;
};

struct OnStageEnded {
    EStageEndType StageEndType = EStageEndType::None;
    int StageKey = 0;
    bool IsFirst = false;  // a clear of a stage above the best one
};

}  // namespace lf::stage_events
