// The character level, its EXP and its stat points.
#include "contracts/application_utils.h"
#include "contracts/item_keys.h"
#include "contracts/save_keys.h"
#include "data/save/save_manager.h"
#include "data/save/save_utils.h"
#include "engine/core/waits.h"
#include "growth/growth_analytics.h"
#include "growth/inventory/inventory_system.h"
#include "growth/stats/basis_points.h"
#include "growth/stats/stat_system.h"

namespace lf {
namespace {

BaseItem& Exp() { return InventorySystem::Instance().GetItem(item_keys::Exp); }

// Tries again on the next frame after a failure. An invalid session is the one error that ends the
// loop, by quitting.
Task<> DeleteLegacyRecord() {
    while (true) {
        const auto error = co_await SaveManager::TryDelete(save_keys::PlayerStatConfig);
        if (!error) co_return;
        if (*error == NetError::Ugs::InvalidSession())
            co_return ApplicationUtils::QuitWithMessage(ApplicationUtils::SessionTakenOver);
        co_await NextFrame();
    }
}

}  // namespace

void StatSystem::BindLevel() {
    _bindings.Clear();
    // Read before the binding below, which stores a value when there is none and would hide that
    // no level had been saved.
    const auto storedLevel = SaveManager::Get<BigWrapper>(save_keys::Level);
    _bindings.Add(SaveUtils::GetOrSetAndObserve(_level, save_keys::Level));
    _bindings.Add(SaveUtils::GetOrSetAndObserve(_statPoint, save_keys::StatPoint));

    const auto stored = SaveManager::Get<PlayerStatConfig>(save_keys::PlayerStatConfig);
    if (!stored) return;
    const IReadonlyPlayerStatConfig& legacy = *stored;
    // The record stays until its deletion works, and must not undo what has been played since it was taken over.
    if (!storedLevel || *storedLevel < legacy.CurrentLevel()) {
        // Level and points are taken over together, after the binding, so that the new keys
        // receive them. An old level of 50 replaces a stored 30 but not a stored 60.
        _level.Set(legacy.CurrentLevel());
        _statPoint.Set(legacy.CurrentStatPoint());
    }
    _bindings.Run(DeleteLegacyRecord());
}

void StatSystem::UpdateNextExp() { _nextExp.Set(GrowGeometrically(_baseExp, _expRatio, _level.Value().ToI32())); }

bool StatSystem::CanLevelUp() const { return Exp().Has(_nextExp.Value()); }

bool StatSystem::LevelUp() {
    // At a price of 0 the loop below could run up to the cap without spending anything.
    if (_nextExp.Value() <= 0) return false;

    int gained = 0;
    // The cap is tested first, so no EXP is taken at the top level. LevelUp(1) changes _level,
    // whose observer updates _nextExp, so each round pays the new price: with prices of 100 and
    // 120, 250 EXP buys two levels and leaves 30.
    while (_level.Value() < _maxLevel && Exp().TryTake(_nextExp.Value())) {
        LevelUp(1);
        ++gained;
    }
    if (gained == 0) return false;

    TriggerEvent(OnLevelUpdated{_level.Value(), gained});
    growth_analytics::ReportLevel(_level.Value().ToI32());
    return true;
}

void StatSystem::LevelUp(std::uint64_t levelUpAmount) {
    _level.Set(_level.Value() + levelUpAmount);
    // With 5 points per level, 3 levels add 15. The cap is left to the caller.
    _statPoint.Set(_statPoint.Value() + levelUpAmount * _pointsPerLevel);
}

bool StatSystem::TrySpendStatPoints(const BigWrapper& points) {
    // Subtracting a negative amount would add points.
    if (points < 0 || _statPoint.Value() < points) return false;
    _statPoint.Set(_statPoint.Value() - points);
    return true;
}

}  // namespace lf
