/*
 * Gathers the routines of all areas into the one list from which the bot builds its habits.
 */
#include "playtest/bot/bot.h"

namespace lf::playtest {

// These are declared here and not in a header, so a definition whose parameter differs is noticed
// only when linking.
void AddGrowthTabRoutines(std::vector<Routine>& routines);
void AddSkillRoutines(std::vector<Routine>& routines);
void AddSanctuaryRoutines(std::vector<Routine>& routines);
void AddBuffRoutines(std::vector<Routine>& routines);
void AddBattleRoutines(std::vector<Routine>& routines);
void AddDrawingRoutines(std::vector<Routine>& routines);
void AddInventoryRoutines(std::vector<Routine>& routines);
void AddClaimRoutines(std::vector<Routine>& routines);
void AddShopRoutines(std::vector<Routine>& routines);
void AddQuestRoutines(std::vector<Routine>& routines);

std::vector<Routine> AllRoutines() {
    std::vector<Routine> routines;
    // The order counts: reflexes are asked in it, and of two equally pressing habits the earlier
    // goes first.
    AddGrowthTabRoutines(routines);
    AddSkillRoutines(routines);
    AddSanctuaryRoutines(routines);
    AddBuffRoutines(routines);
    AddBattleRoutines(routines);
    AddDrawingRoutines(routines);
    AddInventoryRoutines(routines);
    AddClaimRoutines(routines);
    AddShopRoutines(routines);
    AddQuestRoutines(routines);
    return routines;
}

}  // namespace lf::playtest
