/*
 * Derives the bonus level from the summed levels of all skills and looks up the table rows that
 * belong to it. UpdateLevelBuff has to run after skill levels change, as the lookups read only the
 * stored bonus level.
 */
#include "growth/skills/skill_level_buff_system.h"

#include <algorithm>

#include "data/tables/database_manager.h"
#include "growth/skills/skill_system.h"

namespace lf {

// Needs_Level is the total at which a level is left behind; the last level is never left.
void SkillLevelBuffSystem::UpdateLevelBuff() {
    const auto& rows = Table<SkillLevelBuffDataTable>().Fields;
    if (rows.empty()) return;
    const int total = SkillSystem::Instance().GetSkillTotalLevel();
    // Rows must ascend by Needs_Level, because the first match wins. With thresholds 10, 30 and
    // 60, a total of 30 has left the second row and lands on the third.
    const auto current =
        std::ranges::find_if(rows, [total](const auto& row) { return total < row.second.Needs_Level; });
    if (current == rows.begin()) return _buffLevels.Set(current->second.Level);

    // The end check comes first, since there is no row to read there. A total of 60 or more in
    // that example keeps the last row's level.
    const bool isPastAll = current == rows.end() || current->second.Level <= 0;
    _buffLevels.Set(isPastAll ? rows.back().second.Level : current->second.Level);
    TriggerEvent(stat_events::OnUpdateStat{});
}

const SkillLevelBuffDataField* SkillLevelBuffSystem::GetField() const {
    for (const auto& [key, row] : Table<SkillLevelBuffDataTable>().Fields) {
        if (row.Level == _buffLevels.Value()) return &row;
    }
    return nullptr;
}

const SkillLevelBuffDataField* SkillLevelBuffSystem::GetCurrentFieldOrNull() const {
    return FindRow<SkillLevelBuffDataTable>(_buffLevels.Value());
}

const SkillLevelBuffDataField* SkillLevelBuffSystem::GetNextFieldOrNull() const {
    return FindRow<SkillLevelBuffDataTable>(_buffLevels.Value() + 1);
}

bool SkillLevelBuffSystem::IsLastLevel(int level) {
    const auto& rows = Table<SkillLevelBuffDataTable>().Fields;
    // An empty table has no last level, so the answer is false.
    return !rows.empty() && level >= rows.back().second.Level;
}

}  // namespace lf
