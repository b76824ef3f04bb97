/*
 * Shows one skill at a time and asks for its next level. Open, Browse and the update listener all
 * end in ShowSkill, which stores the skill's key and type and redraws the whole popup; the arrow
 * and enchant buttons then work from that stored pair. LevelUp only checks and sends a request,
 * and the new level appears once OnUpdateSkill comes back. Hiding the popup resets the pair.
 */
#include "ui/growth/skills/skill_enchant_popup.h"

#include <array>
#include <cmath>

#include "app/sound/sound_type.h"
#include "contracts/application_utils.h"
#include "contracts/system_message.h"
#include "data/tables/database_manager.h"
#include "data/tables/system_message_table.h"
#include "growth/inventory/inventory_system.h"
#include "growth/skills/skill_system.h"
#include "ui/growth/items/item_display.h"
#include "ui/growth/skills/skill_equip_popup.h"

namespace lf {
namespace {

constexpr char NotAcquiredText[] = "아직 획득하지 않은 스킬입니다";
// Takes the place of the next level's effect, which a skill at its top level does not have.
constexpr char MaxLevelText[] = "최대 레벨입니다.";

// The effect texts of the active skills; the later ones also name a number of hits.
constexpr int FirstEffectText = 120000;
constexpr int FirstEffectTextWithHits = 120003;
constexpr int LastEffectText = 120012;

// An active skill is cast from level 0 on, so its power is shown there too.
LthEntry DescribeEffect(const CharacterSkill& skill, int level, float coolTime) {
    const int text = skill.Peek().Des;
    const std::string stat = skill.FormatStat(level);
    // Rounded to two decimals: 1.239 seconds become 1.24.
    const float seconds = std::round(coolTime * 100) / 100;
    // Passives leave before the text ranges are compared, so their text always gets the stat
    // alone.
    if (skill.SkillType() == ESkillType::Passive) return LthEntry::New(text, stat);
    // Both ends of the range are included. Text 120002 takes stat and seconds, 120003 takes the
    // hit count between them, and 120013 is shown without values.
    if (text < FirstEffectText || text > LastEffectText) return LthEntry::New(text);
    if (text < FirstEffectTextWithHits) return LthEntry::New(text, stat, seconds);
    return LthEntry::New(text, stat, skill.GetHitCount(level), seconds);
}

// The same labels also receive localized entries through Apply, hence the Clear before plain text
// is set.
void ShowPlainText(LocalizationTextHelper& label, std::string_view text) {
    label.Clear();
    label.SetText(text);
}

// Gives 0 past the third item, which ShowNeedItems treats as no item, so a layout with more price
// slots stays within bounds.
int NeedItemID(const SkillGradePrefabDataField& step, size_t index) {
    const std::array ids{step.NeedItemID1, step.NeedItemID2, step.NeedItemID3};
    return index < ids.size() ? ids[index] : 0;
}

}  // namespace

void SkillEnchantPopupPresenter::OnInitialize() {
    OnClick(View().LeftButton,
            [this] { Browse(SkillSystem::Instance().GetPrevSkill(_currentSkillKey, _currentSkillType)); });
    OnClick(View().RightButton,
            [this] { Browse(SkillSystem::Instance().GetNextSkill(_currentSkillKey, _currentSkillType)); });
    OnClick(View().EnchantButton, [this] { LevelUp(); });
    OnClick(View().EquipButton, [this] {
        View().Hide();
        TriggerEvent(SkillEquipPopupPresenter::OnRequestOpenSkillEquipPopup{});
    });
    // The popup forgets its skill when it hides; the next Open sets both fields again.
    Observe(View().OnHideEvent, [this] {
        _currentSkillKey = 0;
        _currentSkillType = ESkillType::None;
    });
    Listen(&SkillEnchantPopupPresenter::Open);
    Listen<SkillSystem::OnUpdateSkill>([this](const SkillSystem::OnUpdateSkill& update) {
        const CharacterSkill* skill = SkillSystem::Instance().GetSkill(update.SkillID);
        // A hidden popup can ignore updates, because Open draws the skill afresh.
        if (skill && View().IsShow()) ShowSkill(*skill);
    });
}

void SkillEnchantPopupPresenter::Open(const OnRequestOpenSkillEnchantPopup& request) {
    const CharacterSkill* skill = SkillSystem::Instance().GetSkill(request.SkillID);
    if (!skill) return;
    View().Show();
    ShowSkill(*skill);
}

// At a missing or locked neighbour the popup stays on the skill it shows.
void SkillEnchantPopupPresenter::Browse(const CharacterSkill* neighbour) {
    if (neighbour && !SkillSystem::Instance().IsSkillLock(neighbour->Key())) ShowSkill(*neighbour);
}

void SkillEnchantPopupPresenter::ShowSkill(const CharacterSkill& skill) {
    _currentSkillKey = skill.Key();
    _currentSkillType = skill.SkillType();

    View().Slot.SetSkill(skill);
    View().LevelText.SetFormat(skill.Level().Value());
    View().EnchantButton.SetInteractable(!skill.IsMaxLevel());
    SetShow(View().MaxMark, skill.IsMaxLevel());
    SetShow(View().EquipButton, skill.SkillType() == ESkillType::Active);
    ShowNeedItems(skill);
    ShowEffectTexts(skill);
}

void SkillEnchantPopupPresenter::ShowNeedItems(const CharacterSkill& skill) const {
    // Without a step, as at the top level, every price slot ends up hidden.
    const SkillGradePrefabDataField* step = skill.IsMaxLevel() ? nullptr : skill.GradeStep();
    for (size_t index = 0; index < View().NeedItemSlots.size(); ++index) {
        InventoryItemSlot& slot = *View().NeedItemSlots[index];
        const int itemID = step ? NeedItemID(*step, index) : 0;
        const BaseItem* item = itemID > 0 ? InventorySystem::Instance().SafeGetItem(itemID) : nullptr;
        // -1 marks a slot without an item. A need of 0 is still shown, and the item is
        // dereferenced below only when it exists.
        const BigWrapper needed =
            item ? SkillSystem::Instance().GetNeedItemCount(skill.Key(), static_cast<int>(index)) : -1;
        slot.SetShow(needed > -1);
        if (slot.IsShow()) item_display::ShowMaterial(slot, *item, needed);
    }
}

void SkillEnchantPopupPresenter::ShowEffectTexts(const CharacterSkill& skill) const {
    if (SkillSystem::Instance().IsSkillLock(skill.Key())) {
        ShowPlainText(View().CurrentSkillStat, NotAcquiredText);
        ShowPlainText(View().NextSkillStat, NotAcquiredText);
        return;
    }
    const int level = skill.Level().Value();
    View().CurrentSkillStat.Apply(DescribeEffect(skill, level, skill.GetCoolTime()));
    if (skill.IsMaxLevel()) return ShowPlainText(View().NextSkillStat, MaxLevelText);
    // The next level is described with its own cool time: at level 4 the two labels show levels 4
    // and 5.
    View().NextSkillStat.Apply(DescribeEffect(skill, level + 1, skill.GetCoolTime(level + 1)));
}

void SkillEnchantPopupPresenter::LevelUp() const {
    const auto& skills = SkillSystem::Instance();
    // Without a grade row the tap does nothing at all. The level limit is tested before the price,
    // so a finished skill gets the message about its level and not the one about items.
    if (!skills.GetSkillGradePrefabDataField(_currentSkillKey)) return;
    if (skills.IsSkillMaxLevel(_currentSkillKey)) return TriggerEvent(OnRequestShowMessage{system_messages::MaxLevel});

    if (skills.CanUpgradeSkill(_currentSkillKey)) {
        View().SuccessPlayer.Play();
        SoundTypeUtils::TryPlay(ESoundType::Upgrade);
        TriggerEvent(SkillSystem::OnRequestLevelUpSkill{_currentSkillKey});
    } else {
        // Cuts off the effect of an earlier success that may still be playing.
        View().SuccessPlayer.Stop();
        ApplicationUtils::ShowNotice(Row<SystemMessageDataTable>(system_messages::NotEnoughItems).String);
    }
}

}  // namespace lf
