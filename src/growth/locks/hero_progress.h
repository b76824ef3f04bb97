#pragma once

#include "data/rules/player_progress.h"

namespace lf {

// Answers the tables' questions about the player from the growth systems and the save.
class HeroProgress final : public IPlayerProgress {
public:
    int BestStage() const override;
    BigWrapper GrowthLevel(EStats stat) const override;
    BigWrapper PlayerLevel() const override;
    BigWrapper AddGold() const override;
    BigWrapper AddExp() const override;
};

}  // namespace lf
