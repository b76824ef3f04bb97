#pragma once

#include <array>

#include "contracts/item_counts.h"
#include "engine/core/reactive_map.h"
#include "engine/scene/singleton.h"
#include "growth/skills/character_skill.h"

namespace lf {

// Owns the hero's skills and the three decks that the skill bar fires from. Decks are edited in working copies, which
// a confirm takes over. A pointer is null where there is no such skill, row or deck.
class SkillSystem : public Singleton<SkillSystem> {
public:
    static constexpr int DeckCount = 3;  // numbered from 1
    static constexpr int SlotCount = 5;  // numbered from 0

    using CharacterSkill = lf::CharacterSkill;
    // Skill keys by slot. A slot that is absent or holds 0 is empty.
    using Deck = ReactiveMap<int, int>;

    struct OnRequestEquipSkill {
        int SkillID = 0;
        int SkillDeckIndex = 0;
    };
    struct OnRequestUnEquipSkill {
        int SkillID = 0;
        int SkillDeckIndex = 0;
    };
    // A working copy may have changed.
    struct OnUpdateSkillDeck {
        int SkillID = 0;
        int SkillDeckIndex = 0;
    };
    // Takes over all three working copies.
    struct OnConfirmSkillDeck {
        int SkillDeckIndex = 0;
    };
    struct OnCompleteSkillDeckConfirm {
        int SkillDeckIndex = 0;
    };
    struct OnLoadSkillDeck {};
    struct OnRequestLevelUpSkill {
        int SkillID = 0;
    };
    struct OnUpdateSkill {
        int SkillID = 0;
    };
    // These two pass between the skill bar, the battle and the damage meter.
    struct OnRequestUseSkill {
        int SkillID = 0;
    };
    struct OnSkillDamaged {
        int SkillID = 0;
        BigWrapper Damage;
    };

    // The skill bar sets these. Only the first is saved.
    Reactive<int> CurrentSkillDeckIndex{1};
    Reactive<bool> IsAutoSkill{true};

    OrderedMap<int, CharacterSkill>& Skills() { return _skills; }
    CharacterSkill* GetSkill(int skillID) { return _skills.Find(skillID); }
    CharacterSkill* GetNextSkill(int skillID, ESkillType skillType) { return FindNeighbour(skillID, 1, skillType); }
    CharacterSkill* GetPrevSkill(int skillID, ESkillType skillType) { return FindNeighbour(skillID, -1, skillType); }
    const SkillGradePrefabDataField* GetSkillGradePrefabDataField(int skillID) const;
    const SkillGradePrefabDataField* GetSkillGradePrefabDataField(int skillID, int level) const;
    bool IsSkillLock(int skillID) const;
    bool IsSkillMaxLevel(int skillID) const;
    int GetSkillTotalLevel() const;

    const Deck* GetSkillDeck(int deckIndex) const;
    const Deck* GetCurrentSkillDeck() const { return GetSkillDeck(CurrentSkillDeckIndex.Value()); }
    // Remembers the index as TempSkillDeckIndex. Throws std::invalid_argument for one that is no deck.
    Deck& GetTempSkillDeck(int deckIndex);
    int TempSkillDeckIndex() const { return _tempSkillDeckIndex; }
    // The decks being edited, slot to skill key; they are never saved.
    Deck& TempFirstSkillDeck() { return _tempDecks[0]; }
    Deck& TempSecondSkillDeck() { return _tempDecks[1]; }
    Deck& TempThirdSkillDeck() { return _tempDecks[2]; }
    void InitializeTempSkillDeck();
    void ClearTempSkillDeck();

    static BigWrapper GetNeedItemCount(int baseValue, int exponentValue, int level);
    // Price number `index` (0 to 2) of the skill's next level; -1 without one.
    BigWrapper GetNeedItemCount(int skillKey, int index) const;
    // An item that does not exist costs nothing.
    static bool ConstainItems(int itemID, const BigWrapper& cost);
    bool ConstainItems(const SkillGradePrefabDataField& field, int skillID) const;
    // Whether the next level's price is held. It does not look at the cap.
    bool CanUpgradeSkill(int skillID) const;

private:
    void Awake() override;
    void OnEnable() override;
    void Restore();
    void FillFirstDeck();
    void ApplyStats();
    CharacterSkill* FindNeighbour(int skillID, int direction, ESkillType skillType);

    void Equip(const OnRequestEquipSkill& request);
    Task<> Unequip(OnRequestUnEquipSkill request);
    void Confirm();
    void LevelUp(const OnRequestLevelUpSkill& request);

    OrderedMap<int, CharacterSkill> _skills;
    std::array<Deck, DeckCount> _decks;
    std::array<Deck, DeckCount> _tempDecks;
    int _tempSkillDeckIndex = 1;
};

}  // namespace lf
