/*
 * Draws one skill with its cool-down and raises the request to cast it. The cool-down itself
 * belongs to the skill; the slot reads it in UpdateTimer and remembers the fill and the second it
 * drew last, so that the widgets are touched only on a change. Taps and the rotation share the
 * check in RequestUse, and the rotation also needs auto mode.
 */
#include "ui/hud/skills/skill_use_deck_slot.h"

#include <algorithm>

#include "battle/cutscene/cutscene_system.h"
#include "growth/skills/skill_system.h"

namespace lf {
namespace {

constexpr float SwapDelaySeconds = 10;

}  // namespace

void SkillUseDeckSlot::SetIsLocked(bool isLocked) {
    UnequippedButton.SetInteractable(!isLocked);
    _useSkillIcon.Object().SetActive(!isLocked);
    EquippedButton.Object().SetActive(!isLocked);
    _lockIcon.SetActive(isLocked);
}

void SkillUseDeckSlot::SetSkill(CharacterSkill& skill) {
    // Only a different skill in a filled place counts as a change. Filling an empty place, or
    // setting the same skill again as the bar is refreshed, starts no delay.
    const bool isChanged = _currentSkill && _currentSkill->Key() != skill.Key();
    _currentSkill = &skill;
    _useSkillIcon.SetPicture(skill.Peek().Icon);
    ShowCooldown(0);
    HideSeconds();
    UnequippedButton.Object().Hide();
    if (isChanged) skill.StartDelayCoolTime(SwapDelaySeconds);
}

void SkillUseDeckSlot::SetEmptySkill() {
    _currentSkill = nullptr;
    ShowCooldown(0);
    HideSeconds();
    EquippedButton.Object().Hide();
    UnequippedButton.Object().Show();
}

void SkillUseDeckSlot::ResetTimer() {
    // The timer may be null even when there is a skill, and then there is nothing to reset.
    if (!_currentSkill || !_currentSkill->CooldownTimer().Value()) return;
    _currentSkill->ResetTimer();
    ShowCooldown(0);
    HideSeconds();
}

void SkillUseDeckSlot::UpdateTimer() {
    const CooldownTimer* timer = _currentSkill ? _currentSkill->CooldownTimer().Value().get() : nullptr;
    if (!timer) return;
    if (timer->State() != CooldownTimer::EState::Running) {
        ShowCooldown(0);
        return HideSeconds();
    }

    // The picture shows the share still to wait: a ratio of 0.25 fills 0.75 of it.
    ShowCooldown(std::clamp(1 - timer->CurrentTimeRatio(), 0.0f, 1.0f));
    const int seconds = static_cast<int>(timer->CurrentTimeRemain());
    if (std::exchange(_beforeTime, seconds) == seconds) return;
    _coolTimerText.SetFormat(seconds);
    _coolTimerText.Object().Show();
}

bool SkillUseDeckSlot::UseSkill() const { return SkillSystem::Instance().IsAutoSkill.Value() && RequestUse(); }

bool SkillUseDeckSlot::RequestUse() const {
    const bool isReady = _currentSkill && _currentSkill->CanStartCoolTime() && _currentSkill->CanUse();
    // Holds for taps as well: during a cutscene neither way raises a request.
    if (!isReady || CutsceneSystem::IsAnyPlaying()) return false;
    TriggerEvent(SkillSystem::OnRequestUseSkill{_currentSkill->Key()});
    return true;
}

void SkillUseDeckSlot::ShowCooldown(float share) {
    if (std::exchange(_shownShare, share) != share) _cooldownImage.SetFill(share);
}

void SkillUseDeckSlot::HideSeconds() {
    if (std::exchange(_beforeTime, NoSeconds) != NoSeconds) _coolTimerText.Object().Hide();
}

}  // namespace lf
