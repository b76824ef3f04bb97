// Where each completion type gets its progress from.
#include <algorithm>

#include "battle/dungeon/dungeon_reward_system.h"
#include "battle/stage/stage_reward_system.h"
#include "content/completion/completion_checker.h"
#include "content/missions/mission_system.h"
#include "contracts/ads_events.h"
#include "contracts/spawner_events.h"
#include "contracts/stage_events.h"
#include "data/tables/database_manager.h"
#include "data/tables/dungeon_tables.h"
#include "engine/core/waits.h"
#include "growth/drawing/drawing_events.h"
#include "growth/inventory/inventory_system.h"
#include "growth/profile/player_info_system.h"
#include "growth/skills/skill_system.h"
#include "growth/stats/growth_stat_system.h"
#include "growth/stats/stat_system.h"

namespace lf {
namespace {

using enum ECompletionType;

constexpr double PlayTickSeconds = 60;

// Any type but the first two ends up as HP, so call it for the Grow types of a stat only.
EStats TrainedStat(ECompletionType type) {
    return type == GrowAttack ? EStats::ATK : type == GrowDefense ? EStats::DEF : EStats::HP;
}

// Whether a combine, enchant or equip goal counts items of this kind.
bool Concerns(ECompletionType type, EItemTypes item) {
    // The default stands for CombineArmor, EnhanceArmor and EquipAnyArmor, and would also take in
    // a new type that gets no case of its own.
    switch (type) {
        case CombineWeapon:
        case EnhanceWeapon:
        case EquipAnyWeapon:
            return item == EItemTypes::Weapon;
        case CombineAccessory:
            return item == EItemTypes::Necklace || item == EItemTypes::Ring || item == EItemTypes::Earring;
        default:
            return item == EItemTypes::Armor || item == EItemTypes::Helmet || item == EItemTypes::Glove;
    }
}

bool HoldsASkill(int deckIndex) {
    // A missing deck, an empty one and one whose slots all hold 0 count alike as holding no skill.
    const SkillSystem::Deck* deck = SkillSystem::Instance().GetSkillDeck(deckIndex);
    return deck && std::any_of(deck->begin(), deck->end(), [](const auto& slot) { return slot.second != 0; });
}

// Adds what `amountOf` makes of each event.
template <class Event, class AmountOf>
void Count(CompletionChecker& checker, Scope& listeners, AmountOf amountOf) {
    // The handler keeps a plain reference to the checker. That holds because the scope passed in
    // is the checker's own _listeners, which Dispose clears and which is destroyed with the
    // checker.
    listeners.Listen<Event>([&checker, amountOf](const Event& event) {
        // The invoke takes a lambda as well as a pointer to a data member such as DrawingSize; a
        // bool result becomes 0 or 1.
        const int amount = std::invoke(amountOf, event);
        // An amount of 0 stops here, so an event that does not concern the goal raises no
        // OnValueChanged.
        if (amount > 0 && checker.IsObserve()) checker.SetValue(checker.RealValue() + amount);
    });
}

// Takes over what `valueOf` makes of each event.
template <class Event, class ValueOf>
void Follow(CompletionChecker& checker, Scope& listeners, ValueOf valueOf) {
    listeners.Listen<Event>([&checker, valueOf](const Event& event) {
        // Sets the value outright, so it can fall as well as rise, and an equal value is announced
        // too.
        if (checker.IsObserve()) checker.SetValue(std::invoke(valueOf, event));
    });
}

}  // namespace

int CompletionChecker::StartValue() const {
    // Runs at Initialize and again at StartObserve, so the types that read a figure from another
    // system catch up on what happened while the tracker was idle. The types in the default keep
    // the value they hold.
    switch (Type) {
        case StageClearWithFirst:
            return StageRewardSystem::Instance().BestStage().Value();
        case DungeonClearAtTreasure:
        case DungeonClearAtEnchant:
        case DungeonClearAtMagic:
        case DungeonClearAtHoly:
        case DungeonClearAtPet:
            // Only the goal's own level is looked up: with a goal key of 203, a cleared level
            // gives 203 and reaches the goal, and an uncleared one gives 0.
            return DungeonRewardSystem::Instance().IsClearedDungeon(_goal) ? _goal : 0;
        case GrowAttack:
        case GrowDefense:
        case GrowHp:
            return GrowthStatSystem::Instance().GetStatLevel(TrainedStat(Type)).ToI32();
        case ContinueDays:
            return PlayerInfoSystem::Instance().BestContinuousDailyLoginCount().Value();
        case Days:
            return PlayerInfoSystem::Instance().DailyLoginCount().Value();
        case GrowLevel:
            return StatSystem::Instance().Level().Value().ToI32();
        case CompleteDailyQuest:
            // IsStateCompletion does not name this type, yet it too starts from its source's count
            // and not from the value handed to Initialize.
            return MissionSystem::Instance().DailyMissionClearedCount();
        default:
            return _value;
    }
}

void CompletionChecker::ListenToSource() {
    // The handlers capture this copy and so stay with the type that observing began with. To give
    // an observing tracker another type, Dispose it before Initialize and StartObserve.
    const ECompletionType type = Type;
    const auto setValue = [this](int value) { SetValue(value); };

    switch (type) {
        case None:
            return;
        case StageClearWithRepeat:
        case StageClearWithFirstCount:
            return Count<stage_events::OnStageEnded>(*this, _listeners, [type](const auto& event) {
                // A first clear adds 1 for both types; clearing the same stage again adds 1 for
                // StageClearWithRepeat only.
                return event.StageEndType == EStageEndType::Clear && (event.IsFirst || type == StageClearWithRepeat);
            });
        case StageClearWithFirst:
            return _listeners.Listen<StageRewardSystem::OnBestStageChanged>([this](const auto& event) {
                if (_isObserve) OnnBestStageUpdated(event.BestStage);
            });
        case DungeonClearAtTreasure:
        case DungeonClearAtEnchant:
        case DungeonClearAtMagic:
        case DungeonClearAtHoly:
        case DungeonClearAtPet:
            return _listeners.Listen<dungeon_events::OnEndedDungeon>([this, type](const auto& event) {
                if (!_isObserve || !event.IsSuccess) return;
                // Keys are compared as plain numbers, so the dungeon type must match first: a high
                // key from another dungeon could otherwise reach this goal.
                if (Row<DungeonDataTable>(event.DungeonKey).Type != ToDungeonType(type)) return;
                SetValue(std::max(_value, event.DungeonKey));  // replaying a lower level takes nothing back
            });
        case HuntMonster:
        case HuntBoss:
            // A boss adds 1 to HuntBoss and nothing to HuntMonster; an ordinary monster does the
            // reverse.
            return Count<spawner_events::OnMonsterDead>(
                *this, _listeners, [type](const auto& event) { return event.IsBoss == (type == HuntBoss); });
        case PlayGame:
            return StartTimer();
        case PlayAds:
            return Count<ads_events::OnAdsWatched>(*this, _listeners, [](const auto&) { return 1; });
        case SummonWeapon:
            // The size of the draw is added, so one draw of 10 weapons counts 10.
            return Count<drawing_events::OnDrawedWeapon>(*this, _listeners,
                                                         &drawing_events::OnDrawedWeapon::DrawingSize);
        case SummonArmor:
            return Count<drawing_events::OnDrawedEquip>(*this, _listeners, &drawing_events::OnDrawedEquip::DrawingSize);
        case SummonAccessory:
            return Count<drawing_events::OnDrawedAccessorie>(*this, _listeners,
                                                             &drawing_events::OnDrawedAccessorie::DrawingSize);
        case CombineWeapon:
        case CombineArmor:
        case CombineAccessory:
            return Count<InventorySystem::OnItemCombined>(*this, _listeners, [type](const auto& event) {
                return Concerns(type, event.ItemTypes) ? event.Count : 0;
            });
        case EnhanceWeapon:
        case EnhanceArmor:
            // Each enchant event of a fitting kind adds 1, while the combine types above add the
            // event's Count.
            return Count<InventorySystem::OnItemEnchanted>(
                *this, _listeners, [type](const auto& event) { return Concerns(type, event.ItemType); });
        case GrowAttack:
        case GrowDefense:
        case GrowHp:
            return Follow<GrowthStatSystem::OnLevelChanged>(*this, _listeners, [this, type](const auto& event) {
                // For another stat the handler hands back _value, which leaves the progress alone
                // but still raises OnValueChanged.
                return event.Stats == TrainedStat(type) ? event.Current.ToI32() : _value;
            });
        case ContinueDays:
            // The login types watch the very figures that StartValue reads. Their callback does
            // not ask _isObserve; clearing _listeners is what ends it.
            return _listeners.Observe(PlayerInfoSystem::Instance().BestContinuousDailyLoginCount(), setValue);
        case Days:
            return _listeners.Observe(PlayerInfoSystem::Instance().DailyLoginCount(), setValue);
        case GrowLevel:
            return Follow<StatSystem::OnLevelUpdated>(*this, _listeners,
                                                      [](const auto& event) { return event.Level.ToI32(); });
        case CompleteDailyQuest:
            return Follow<MissionSystem::OnDailyCountChanged>(*this, _listeners,
                                                              &MissionSystem::OnDailyCountChanged::Count);
        case EquipAnyWeapon:
        case EquipAnyArmor:
            return Count<InventorySystem::OnItemEquipped>(*this, _listeners, [type](const auto& event) {
                return Concerns(type, Row<ItemDataTable>(event.Key).Type);
            });
        case EquipAnySkill:
            // Each confirmed deck adds 1, as long as at least one of its slots is filled.
            return Count<SkillSystem::OnCompleteSkillDeckConfirm>(
                *this, _listeners, [](const auto& event) { return HoldsASkill(event.SkillDeckIndex); });
    }
}

// One more for each full minute of play; the wait follows the game's time scale, so a pause counts nothing.
void CompletionChecker::StartTimer() {
    // Runs in _listeners, so Dispose stops the clock. A part of a minute is not kept: after 3
    // minutes 40 seconds the value has risen by 3, and observing again begins a new minute.
    _listeners.Run(Every(PlayTickSeconds, [this] { SetValue(_value + 1); }));
}

}  // namespace lf
