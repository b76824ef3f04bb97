/*
 * Fills the skill widgets from a skill and its table row. Both SetLevel forms end in the same
 * place, so the stored level and the stars stay together, and an edited deck's slot passes its
 * skill on to an inner SkillSlot. The lock text and the lock dialog share one hint.
 */
#include "ui/growth/skills/skill_slot.h"

#include "contracts/dialog_events.h"
#include "data/rules/lock_rules.h"
#include "growth/skills/character_skill.h"

namespace lf {
namespace {

LthEntry LockHint(const SkillDataField& row) { return GetLocalization(row.LockType, row.LockValue, row.LockName); }

// Other lock types have no hint: their lock text stays as it was and no dialog opens.
bool HasLockHint(const SkillDataField& row) {
    return row.LockType == ELockType::StageClear || row.LockType == ELockType::PlayerLevel;
}

}  // namespace

void SkillSlot::SetSkill(const CharacterSkill& skill) {
    const SkillDataField& row = skill.Peek();
    SkillIcon.SetPicture(row.Icon);
    GradeFrame.SetTint(GradeUtils::GetColor(row.Grade));
    if (Name) Name->SetLocalizeID(row.Name);
    SetLevel(skill.Level().Value(), row.MaxLv);
}

void SkillSlot::SetLevel(int level) {
    _level = level;
    if (_stars) _stars->SetLevel(level);
}

void SkillSlot::SetLevel(int level, int maxLevel) {
    // Two levels share a star: a maximum of 10 gives 5 stars. The stars are set up before the
    // level is applied to them.
    if (_stars) _stars->InitStars(maxLevel / 2);
    SetLevel(level);
}

void SkillSlot::SetLock(const SkillDataField& row, bool isLocked) {
    if (LockText && HasLockHint(row)) LockText->Apply(LockHint(row));
    if (Lock) Lock->SetActive(isLocked);
}

void EquipSkillSlot::Configuration(const CharacterSkill* skill) {
    CurrentSkillKey.Set(skill ? skill->Key() : 0);
    _skillSlot.SetShow(skill != nullptr);
    if (skill) _skillSlot.SetSkill(*skill);
}

void ShowSkillLockNotice(const SkillDataField& row) {
    if (HasLockHint(row)) TriggerEvent(dialog_events::OnRequestShow{.Description = LockHint(row)});
}

}  // namespace lf
