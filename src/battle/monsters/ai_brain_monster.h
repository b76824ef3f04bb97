#pragma once

#include "kit/brains/ai_brain.h"

namespace lf {

// The brain of a monster or a boss.
class AIBrainMonster : public AIBrain {
public:
    using AIBrain::AIBrain;
};

}  // namespace lf
