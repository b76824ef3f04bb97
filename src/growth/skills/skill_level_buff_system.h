#pragma once

#include "data/tables/skill_tables.h"
#include "engine/core/reactive.h"
#include "engine/scene/singleton.h"

namespace lf {

// The collection bonus of the skills: their levels together reach a bonus level, whose multiplier every skill's stat
// carries. A pointer is null where the table has no such row.
class SkillLevelBuffSystem : public Singleton<SkillLevelBuffSystem> {
public:
    const Reactive<int>& BuffLevels() const { return _buffLevels; }
    void UpdateLevelBuff();

    // The row of the bonus in force.
    const SkillLevelBuffDataField* GetField() const;
    // The rows whose thresholds are the two ends of the progress bar.
    const SkillLevelBuffDataField* GetCurrentFieldOrNull() const;
    const SkillLevelBuffDataField* GetNextFieldOrNull() const;
    static bool IsLastLevel(int level);

private:
    Reactive<int> _buffLevels;
};

}  // namespace lf
