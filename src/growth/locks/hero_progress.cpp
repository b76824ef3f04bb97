#include "growth/locks/hero_progress.h"

#include "contracts/save_keys.h"
#include "data/save/save_manager.h"
#include "growth/stats/growth_stat_system.h"
#include "growth/stats/stat_system.h"

namespace lf {

// The battle stores its best stage at every change, and the save can be asked before a scene's systems have loaded.
int HeroProgress::BestStage() const { return SaveManager::Get<int>(save_keys::BestStage).value_or(0); }

BigWrapper HeroProgress::GrowthLevel(EStats stat) const { return GrowthStatSystem::Instance().GetStatLevel(stat); }

BigWrapper HeroProgress::PlayerLevel() const { return StatSystem::Instance().Level().Value(); }

BigWrapper HeroProgress::AddGold() const { return StatSystem::Instance().AddGold(); }

BigWrapper HeroProgress::AddExp() const { return StatSystem::Instance().AddExp(); }

}  // namespace lf
