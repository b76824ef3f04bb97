#pragma once

#include <memory>

#include "contracts/stat_types.h"
#include "foundation/big_wrapper.h"

namespace lf {

// What the rules of the tables ask about the player. The systems that know the answers stand in higher layers.
class IPlayerProgress {
public:
    virtual ~IPlayerProgress() = default;

    // The key of the highest stage cleared, 0 for none.
    virtual int BestStage() const = 0;
    virtual BigWrapper GrowthLevel(EStats stat) const = 0;
    virtual BigWrapper PlayerLevel() const = 0;
    // The gold and EXP bonuses, as fractions.
    virtual BigWrapper AddGold() const = 0;
    virtual BigWrapper AddExp() const = 0;
};

// Plugs in the answers for the rest of the run.
void SetPlayerProgress(std::shared_ptr<const IPlayerProgress> progress);

// Throws std::logic_error when nothing is plugged in.
const IPlayerProgress& PlayerProgress();

}  // namespace lf
