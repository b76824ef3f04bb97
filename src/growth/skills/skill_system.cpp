/*
 * Builds one skill for each table row, restores levels and decks when a save is loaded, and
 * answers requests to equip, unequip, confirm and level up. Edits touch only the working decks
 * until Confirm copies all three over the real ones. InitializeTempSkillDeck therefore has to fill
 * the working copies before an edit, or Confirm would replace the decks with whatever the copies
 * hold. Levelling up spends the items first, then raises the skill and recomputes the collection
 * bonus.
 */
#include "growth/skills/skill_system.h"

#include <algorithm>

#include "contracts/save_events.h"
#include "contracts/save_keys.h"
#include "data/rules/lock_rules.h"
#include "data/save/save_utils.h"
#include "data/tables/database_manager.h"
#include "engine/core/waits.h"
#include "growth/inventory/inventory_system.h"
#include "growth/skills/skill_level_buff_system.h"
#include "growth/stats/basis_points.h"

namespace lf {
namespace {

using Deck = SkillSystem::Deck;

// The order must match _decks, because Restore pairs the two by index.
constexpr std::array DeckSaveKeys{save_keys::FirstSkillDeck, save_keys::SecondSkillDeck, save_keys::ThirdSkillDeck};

bool IsDeckIndex(int index) { return index >= 1 && index <= SkillSystem::DeckCount; }

// Key 0 would match an emptied slot, so callers first check that the skill exists.
std::optional<int> SlotOf(const Deck& deck, int skillID) {
    for (const auto& [slot, key] : deck) {
        if (key == skillID) return slot;
    }
    return std::nullopt;
}

// An unequipped slot stays in the map with 0, so both forms of empty are tested. A deck of {0:
// 101, 1: 0, 2: 103} gives slot 1.
std::optional<int> FirstEmptySlot(const Deck& deck) {
    for (int slot = 0; slot < SkillSystem::SlotCount; ++slot) {
        if (!deck.Contains(slot) || deck.At(slot) <= 0) return slot;
    }
    return std::nullopt;
}

void CopyDeck(const Deck& from, Deck& to) {
    // Without the clear, slots that the source lacks would survive in the target. The two decks
    // must be different objects, or the clear would wipe the source.
    to.Clear();
    for (const auto& [slot, key] : from) to.Set(slot, key);
}

// All three price columns, also those that ask for nothing.
ItemCounts PriceOf(const SkillGradePrefabDataField& step, int level) {
    // The exponent is the level itself, so level 0 costs the base count. A base of 100 with a
    // ratio of 11000 costs about 121 at level 2.
    return {
        {step.NeedItemID1, GrowGeometrically(step.NeedItemCount1, step.ExponentValue_NeedItemCount1, level)},
        {step.NeedItemID2, GrowGeometrically(step.NeedItemCount2, step.ExponentValue_NeedItemCount2, level)},
        {step.NeedItemID3, GrowGeometrically(step.NeedItemCount3, step.ExponentValue_NeedItemCount3, level)},
    };
}

}  // namespace

void SkillSystem::Awake() {
    // Each skill keeps a reference to its row, so the table has to outlive the skills.
    for (const auto& [key, row] : Table<SkillDataTable>().Fields) _skills.try_emplace(key, row);
}

void SkillSystem::OnEnable() {
    Scope& scope = WhileEnabled();
    scope.Listen(this, &SkillSystem::Equip);
    // Unequip is a coroutine that waits a frame, so it is handed to Life() to run.
    scope.Listen<OnRequestUnEquipSkill>([this](const auto& request) { Life().Run(Unequip(request)); });
    scope.Listen(this, &SkillSystem::LevelUp);
    scope.Listen<OnConfirmSkillDeck>([this] { Confirm(); });
    scope.Listen<save_events::OnLoaded>([this] { Restore(); });
    scope.Listen<save_events::OnLoadCompleted>([this] { ApplyStats(); });
}

void SkillSystem::Restore() {
    Life().Add(SaveUtils::GetOrSetAndObserve(CurrentSkillDeckIndex, save_keys::CurrentSkillDeckIndex));
    for (int i = 0; i < DeckCount; ++i) Life().Add(SaveUtils::OverwriteAndObserve(_decks[i], DeckSaveKeys[i]));
    for (auto& [key, skill] : _skills) skill.RestoreState();
    // This has to follow the loading of the decks. A deck whose slots were all unequipped still
    // has entries holding 0, so it does not count as new and is not refilled.
    if (_decks.front().Count() == 0) FillFirstDeck();
    TriggerEvent(OnLoadSkillDeck{});
}

void SkillSystem::FillFirstDeck() {
    Deck& deck = _decks.front();
    for (const auto& [key, skill] : _skills) {
        // The deck starts empty and fills from slot 0, so its count is also the next free slot.
        // Skills beyond the fifth are left out.
        if (skill.Peek().LockValue <= 0 && deck.Count() < SlotCount) deck.Set(deck.Count(), key);
    }
}

void SkillSystem::ApplyStats() {
    // The bonus comes first because each passive skill's modifier is computed with it.
    SkillLevelBuffSystem::Instance().UpdateLevelBuff();
    for (auto& [key, skill] : _skills) skill.ApplyStatModifier();
}

CharacterSkill* SkillSystem::FindNeighbour(int skillID, int direction, ESkillType skillType) {
    // The neighbour is the adjacent key, not the next entry of the map. From 101 going forward
    // only 102 is tried; a gap or another skill type ends the search with null.
    CharacterSkill* neighbour = GetSkill(skillID) ? GetSkill(skillID + direction) : nullptr;
    return neighbour && neighbour->SkillType() == skillType ? neighbour : nullptr;
}

const SkillGradePrefabDataField* SkillSystem::GetSkillGradePrefabDataField(int skillID) const {
    const CharacterSkill* skill = _skills.Find(skillID);
    return skill ? skill->GradeStep() : nullptr;
}

const SkillGradePrefabDataField* SkillSystem::GetSkillGradePrefabDataField(int skillID, int level) const {
    const CharacterSkill* skill = _skills.Find(skillID);
    return skill ? skill->GradeStep(level) : nullptr;
}

bool SkillSystem::IsSkillLock(int skillID) const {
    const CharacterSkill* skill = _skills.Find(skillID);
    return skill && ShouldLock(skill->Peek().LockType, skill->Peek().LockValue);
}

bool SkillSystem::IsSkillMaxLevel(int skillID) const {
    const CharacterSkill* skill = _skills.Find(skillID);
    // An unknown skill counts as maxed, which makes LevelUp drop the request before it reaches
    // _skills.at.
    return !skill || skill->IsMaxLevel();
}

int SkillSystem::GetSkillTotalLevel() const {
    int total = 0;
    for (const auto& [key, skill] : _skills) total += skill.Level().Value();
    return total;
}

const Deck* SkillSystem::GetSkillDeck(int deckIndex) const {
    // Deck 1 is stored at index 0, so 3 maps to the last deck, while 0 and 4 give null.
    return IsDeckIndex(deckIndex) ? &_decks[deckIndex - 1] : nullptr;
}

Deck& SkillSystem::GetTempSkillDeck(int deckIndex) {
    // Equip and Unequip come through here too, so each edit also moves the remembered index.
    _tempSkillDeckIndex = deckIndex;
    switch (deckIndex) {
        case 1:
            return TempFirstSkillDeck();
        case 2:
            return TempSecondSkillDeck();
        case 3:
            return TempThirdSkillDeck();
        default:
            throw std::invalid_argument("Invalid skill deck index.");
    }
}

void SkillSystem::InitializeTempSkillDeck() {
    for (int i = 0; i < DeckCount; ++i) CopyDeck(_decks[i], _tempDecks[i]);
}

void SkillSystem::ClearTempSkillDeck() {
    for (Deck& deck : _tempDecks) deck.Clear();
}

void SkillSystem::Equip(const OnRequestEquipSkill& request) {
    if (!GetSkill(request.SkillID)) return;
    Deck& deck = GetTempSkillDeck(request.SkillDeckIndex);
    // A skill sits in a deck at most once; a repeated request ends here without an event.
    if (SlotOf(deck, request.SkillID)) return;
    // A full deck stays as it is, yet the event below is still sent.
    if (const auto slot = FirstEmptySlot(deck)) deck.Set(*slot, request.SkillID);
    TriggerEvent(OnUpdateSkillDeck{request.SkillID, request.SkillDeckIndex});
}

// The request is taken by value because it is read again after the wait, when the sender's copy
// may be gone.
Task<> SkillSystem::Unequip(OnRequestUnEquipSkill request) {
    if (!GetSkill(request.SkillID)) co_return;
    Deck& deck = GetTempSkillDeck(request.SkillDeckIndex);
    if (const auto slot = SlotOf(deck, request.SkillID)) deck.Set(*slot, 0);
    co_await NextFrame();
    TriggerEvent(OnUpdateSkillDeck{request.SkillID, request.SkillDeckIndex});
}

void SkillSystem::Confirm() {
    for (int i = 0; i < DeckCount; ++i) CopyDeck(_tempDecks[i], _decks[i]);
    // The event carries the deck in use, not the index from the confirm request.
    TriggerEvent(OnCompleteSkillDeckConfirm{CurrentSkillDeckIndex.Value()});
}

BigWrapper SkillSystem::GetNeedItemCount(int baseValue, int exponentValue, int level) {
    return GrowGeometrically(baseValue, exponentValue, level);
}

BigWrapper SkillSystem::GetNeedItemCount(int skillKey, int index) const {
    const auto* step = GetSkillGradePrefabDataField(skillKey);
    // A step is found only for a known skill, so _skills.at cannot throw here.
    return step ? PriceOf(*step, _skills.at(skillKey).Level().Value()).at(index).second : -1;
}

bool SkillSystem::ConstainItems(int itemID, const BigWrapper& cost) {
    return InventorySystem::Instance().CanAfford({{itemID, cost}});
}

bool SkillSystem::ConstainItems(const SkillGradePrefabDataField& field, int skillID) const {
    return InventorySystem::Instance().CanAfford(PriceOf(field, _skills.at(skillID).Level().Value()));
}

bool SkillSystem::CanUpgradeSkill(int skillID) const {
    const auto* step = GetSkillGradePrefabDataField(skillID);
    return step && ConstainItems(*step, skillID);
}

void SkillSystem::LevelUp(const OnRequestLevelUpSkill& request) {
    // The cap needs its own check: CharacterSkill::LevelUp clamps at MaxLv, so a maxed skill would
    // otherwise cost items and gain nothing.
    if (IsSkillMaxLevel(request.SkillID) || !CanUpgradeSkill(request.SkillID)) return;

    CharacterSkill& skill = _skills.at(request.SkillID);
    const std::string spendId = fmt::format("levelUpSkill_{}", request.SkillID);
    // The price depends on the current level, so it is worked out and paid before the skill is
    // raised.
    for (const auto& [itemID, count] : PriceOf(*skill.GradeStep(), skill.Level().Value())) {
        if (itemID > 0) InventorySystem::Instance().RemoveItems(itemID, count, spendId);
    }
    skill.LevelUp();
    SkillLevelBuffSystem::Instance().UpdateLevelBuff();
    TriggerEvent(OnUpdateSkill{request.SkillID});
}

}  // namespace lf
