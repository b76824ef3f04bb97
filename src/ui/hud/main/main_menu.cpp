/*
 * Turns requests and game events into toggle changes on the tab bar. A request switches on one
 * toggle by its place, the start of a dungeon switches all of them off, and a toggle change
 * reports whether a tab now covers the field. A won dungeon that pays a pet only raises a red dot.
 * The growth tab opens by itself once, after the presenters are initialized, if the last
 * advancement failed.
 */
#include "ui/hud/main/main_menu.h"

#include "app/scenes/scene_loading_manager.h"
#include "battle/dungeon/dungeon_reward_system.h"
#include "contracts/camera_events.h"
#include "contracts/dungeon_events.h"
#include "contracts/presenter_events.h"
#include "data/tables/database_manager.h"
#include "data/tables/dungeon_tables.h"
#include "growth/inventory/inventory_system.h"
#include "ui/framework/red_dots/red_dot_system.h"

namespace lf {
namespace {

constexpr char PetRedDot[] = "PET";

// Whether a clear of the dungeon pays a pet.
bool RewardsHoldPet(int dungeonKey) {
    // A dungeon without a reward row counts as paying no pet, and so does a reward whose item is
    // not found.
    const auto* row = FindRow<DungeonRewardDataTable>(dungeonKey);
    if (!row) return false;
    for (const auto& [itemKey, count] : row->RewardItems) {
        const BaseItem* item = InventorySystem::Instance().SafeGetItem(itemKey);
        if (item && item->IsPet()) return true;
    }
    return false;
}

}  // namespace

bool MainMenuPresenter::IsBackFromFailedAdvancement() {
    return DungeonRewardSystem::FailedDungeonType() == EDungeonType::Upgrade &&
           SceneLoadingManager::LastLoadedSceneName() == scene_names::Stage;
}

void MainMenuPresenter::OnInitialize() {
    Listen(&MainMenuPresenter::Open);
    Listen<dungeon_events::OnRequestStartDungeon>([this] { View().Group.SetAllTogglesOff(); });
    // A pet won in a dungeon waits on the pet tab.
    Listen<dungeon_events::OnEndedDungeon>([](const dungeon_events::OnEndedDungeon& result) {
        if (result.IsSuccess && RewardsHoldPet(result.DungeonKey)) SetRedDot(PetRedDot, true);
    });
    // A null current toggle means that no tab is open, so the field is then reported as uncovered.
    Observe(View().Group.OnToggleChanged,
            [this] { TriggerEvent(camera_events::OnFieldCovered{View().Group.CurrentToggle() != nullptr}); });
    // Not before the tab's own presenter is bound, which would hide it again.
    Listen<presenter_events::OnAfterPresenterInitialized>([this] {
        if (IsBackFromFailedAdvancement()) Open(OnRequestOpenToggle(EMainTab::Growth));
    });
}

void MainMenuPresenter::Open(const OnRequestOpenToggle& request) {
    // Requests count from 1 and the vector from 0: Pets is 3 and switches on Toggles[2]. An index
    // outside the bar, 0 included, makes at() throw.
    View().Toggles.at(request.ToggleIndex - 1)->SetIsOn(true);
}

}  // namespace lf
