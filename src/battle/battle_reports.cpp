/*
 * Passes the battle's milestones on to services reached through ClientManager, and keeps no state
 * of its own. Stage and dungeon data are reduced to keys and types for analytics events, while
 * best stages go out together with the player's level.
 */
#include "battle/battle_reports.h"

#include "contracts/application_utils.h"
#include "contracts/stage_types.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/stage_tables.h"
#include "growth/stats/stat_system.h"
#include "online/client_manager.h"
#include "online/reporting/analytics_events.h"

namespace lf::battle_reports {
namespace {

constexpr int ReviewPromptStage = MakeStageKey(3, 50);

UgsService& Backend() { return ClientManager::Instance().UgsService(); }

// A level that cannot be converted to a 32-bit integer is reported as 0.
int PlayerLevel() { return StatSystem::Instance().Level().Value().TryToI32().value_or(0); }

}  // namespace

void StageStarted(const StageDataField& stage) {
    Backend().SendEvent(EventStageStartEvent(MakeStageKey(stage.Chapter, stage.StageNo), stage.Key));
}

void BestStageChanged(int bestStage) {
    ClientManager& hub = ClientManager::Instance();
    hub.AttributionService().SendStageAchievedEvent(bestStage, PlayerLevel(),
                                                    StatSystem::Instance().FinalDamage().Value());
    Backend().SendEvent(EventBestStageChanged(bestStage));
    // An exact match, not a threshold: a best stage that jumps past stage 50 of chapter 3 brings
    // up no prompt.
    if (bestStage == ReviewPromptStage) hub.PlayGamesService().ShowReview();
}

bool SubmitsBestStage() { return IsAccountLogin(Backend().LoginType); }

Task<> SubmitBestStage(int bestStage) {
    const auto result = co_await Backend().SetBestScore(bestStage, PlayerLevel());
    // An invalid session is the one error acted on, since it means ending the application with a
    // message; other errors end here.
    if (!result.IsOk() && result.E() == NetError::Ugs::InvalidSession()) {
        ApplicationUtils::QuitWithMessage(ApplicationUtils::SessionTakenOver);
    }
}

void DungeonStarted(const DungeonDataField& dungeon) {
    Backend().SendEvent(EventDungeonStartEvent(dungeon.Key, dungeon.Type));
}

void DungeonEnded(const DungeonDataField& dungeon, bool isCleared) {
    Backend().SendEvent(EventDungeonEndEvent(dungeon.Key, isCleared, dungeon.Type));
}

}  // namespace lf::battle_reports
