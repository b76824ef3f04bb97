/*
 * Collects modifiers through events and turns them into the final stats. Awake makes an entry for
 * every EStats value and fills in the base values; add, remove and switch requests change the
 * mediator and then call AnnounceChange, which recomputes before it raises OnUpdateStat. On the
 * way, Scaled turns basis points into fractions and WithBonuses multiplies the bonuses in.
 */
#include "growth/stats/stat_system.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "contracts/save_events.h"
#include "data/tables/config_table.h"
#include "data/tables/database_manager.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "growth/stats/basis_points.h"
#include "growth/stats/stats_extensions.h"

namespace lf {
namespace {

constexpr double UpdateDelayAfterLoad = 0.1;

}  // namespace

void StatSystem::Awake() {
    // ReadConfig looks up its stats with at(), which throws on a missing entry, so the map has to
    // be filled first.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<EStats>>(
        [this](auto member) { _stats.try_emplace(member.value, member.value, _mediator); });
    ReadConfig();
    // UpdateNextExp needs _baseExp and _expRatio, which ReadConfig has just set.
    Life().Observe(_level, [this] { UpdateNextExp(); });
}

void StatSystem::OnEnable() {
    Scope& scope = WhileEnabled();
    scope.Listen<OnRequestResetStatPoint>(
        [this](const auto& request) { _statPoint.Set(_statPoint.Value() + request.Level); });
    scope.Listen<save_events::OnLoaded>([this] { BindLevel(); });
    scope.Listen<save_events::OnLoadCompleted>(
        [this] { Life().Run(After(UpdateDelayAfterLoad, [this] { AnnounceChange(); })); });
    scope.Listen<OnUpdateStat>([this] {
        // Covers an update raised elsewhere before the first computation. AnnounceChange raises
        // this same event with the stats already computed, so calling it from here would loop.
        if (!_isComputed) Recompute();
    });
    scope.Listen<OnRequestAddStatModifier>([this](const auto& request) {
        _mediator.AddModifier(request.EStat, request.Modifier);
        AnnounceChange();
    });
    scope.Listen<OnRequestRemoveStatModifier>([this](const auto& request) {
        // Here None is a column left empty, not a wish to clear the id off every stat.
        if (request.EStat != EStats::None) _mediator.RemoveModifier(request.EStat, request.Modifier.ID);
        AnnounceChange();
    });
    scope.Listen<OnRequestSwitchStatModifier>([this](const auto& request) {
        _mediator.SwitchModifier(request);
        AnnounceChange();
    });
}

void StatSystem::ReadConfig() {
    const auto* config = DatabaseManager::Instance().GetTable<ConfigDataTable>();
    // Without the table _maxLevel stays 0, and LevelUp() grants nothing.
    if (!config) return Log::Error("Config 테이블이 없습니다.");

    _pointsPerLevel = config->Get("LevelUpReward_StatPoint");
    _expRatio = config->Get("Exponent_CharacterExp");
    _maxLevel = config->Get("MaxLv");
    _resetPrice = config->Get("LevelUp_StatPoint_Reset_Need_Cash");
    _baseExp = config->Get("Base_CharacterExp");
    _stats.at(EStats::HP).SetBaseValue(config->Get("Base_CharacterHP"));
    _stats.at(EStats::ATK).SetBaseValue(config->Get("Base_CharacterATK"));
    _stats.at(EStats::Hit).SetBaseValue(config->Get("Base_CharacterHitPoint"));
    _baseHitPer = FromBasisPoints(config->Get("Base_HitPer"));
    _basePenetrationPer = FromBasisPoints(config->Get("Base_PenetrationPer"));
}

// Listeners run newest first, so they would read stale values if this system waited for its own turn.
void StatSystem::AnnounceChange() {
    Recompute();
    TriggerEvent(OnUpdateStat{});
}

// Every product is cut to eight decimals, so the order of the bonuses is part of the result.
void StatSystem::Recompute() {
    using S = EStats;
    // Set before the values below, so that a listener of theirs that raises OnUpdateStat does not
    // start a nested Recompute.
    _isComputed = true;
    // With ATK 200, ATKPet 100 and ATKAdd at 5000 basis points, the sum of 300 becomes 450 before
    // the other factors apply. A basis-point bonus that nothing feeds still reads 1 and multiplies
    // by 1.0001.
    _finalDamage.Set(
        WithBonuses(Scaled(S::ATK) + Scaled(S::ATKPet), {S::ATKAdd, S::ATKAddBoss, S::ATKAddAccessorie, S::ATKAddPet,
                                                         S::AltarATKAdd, S::SlateATKAdd, S::FinalDamageAdd}));
    _hp.Set(WithBonuses(Scaled(S::HP), {S::HPAdd, S::HPAddAccessorie, S::AltarHPAdd, S::SlateHPAdd}));
    _hitPoint.Set(AdjustValue(Scaled(S::Hit)));
    _missPoint.Set(AdjustValue(Scaled(S::Miss)));
    _def.Set(WithBonuses(Scaled(S::DEF), {S::DEFAdd, S::DEFAddAccessorie, S::DEFAddPet, S::SlateDEFAdd}));
    // A stat that nothing feeds reads 1, so a value up to 1 counts as no penetration.
    const BigWrapper penetration = Scaled(S::Penetration);
    _penetrationPoint.Set(penetration > 1 ? penetration : 0);
}

BigWrapper StatSystem::GetStatValue(EStats stat) const {
    const auto found = _stats.find(stat);
    return found == _stats.end() ? -1 : found->second.GetValue();
}

BigWrapper StatSystem::GetStatValueWithOutBaseValue(EStats stat) const {
    const auto found = _stats.find(stat);
    // The floor of 1 does not apply here, so the result can be 0 or negative.
    return found == _stats.end() ? -1 : found->second.GetValueWithOutBase();
}

BigWrapper StatSystem::Scaled(EStats stat) const { return StatsExtensions::GetModifyPercent(stat, GetStatValue(stat)); }

BigWrapper StatSystem::WithBonuses(BigWrapper value, std::initializer_list<EStats> bonuses) const {
    // Bonuses compound instead of adding up: 100 with 0.1 and 0.2 gives 100 * 1.1 * 1.2 = 132, not
    // 130.
    for (EStats bonus : bonuses) value *= AdjustValue(Scaled(bonus));
    return value;
}

BigWrapper StatSystem::CriDamageOf(EStats stat) const {
    // Here the sources add up: 0.5, 0.2 and 0.1 give 0.8. AddGold and AddExp work the same way.
    return Scaled(stat) + Scaled(EStats::AltarCriDmg) + Scaled(EStats::SlateCriDmg);
}

BigWrapper StatSystem::AddGold() const {
    return Scaled(EStats::BuffGoldPer) + Scaled(EStats::AltarGetGoldPer) + Scaled(EStats::GetGoldPer);
}

BigWrapper StatSystem::AddExp() const {
    return Scaled(EStats::BuffEXPPer) + Scaled(EStats::AltarGetEXPPer) + Scaled(EStats::GetEXPPer);
}

// The speed itself skips Scaled and keeps its unit; only the buff becomes a factor. A speed of
// 10000 with a buff of 2000 basis points gives 12000.
BigWrapper StatSystem::ATKSpeed() const { return WithBonuses(GetStatValue(EStats::ATKSpeed), {EStats::BuffATKSpeed}); }

BigWrapper StatSystem::MoveSpeed() const {
    return WithBonuses(GetStatValue(EStats::MoveSpeed), {EStats::BuffMoveSpeed});
}

}  // namespace lf
