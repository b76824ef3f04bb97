#pragma once

#include "ui/framework/screen.h"

namespace lf {

class CharacterSkill;

// One place of the skill bar: a skill with its cool-down, which a tap or the rotation asks the hero to cast.
class SkillUseDeckSlot : public Widget {
public:
    Button& EquippedButton = Find<Button>("Button_Equipped");
    Button& UnequippedButton = Find<Button>("Button_Unequipped");

    bool IsLocked() const { return !UnequippedButton.Interactable(); }
    void SetIsLocked(bool isLocked);

    // A skill that takes another's place has to wait ten seconds, so swapping decks is no way around cool-downs.
    void SetSkill(CharacterSkill& skill);
    void SetEmptySkill();
    // Makes its skill ready.
    void ResetTimer();
    void UpdateTimer();

    // The rotation's use. True when it has raised a request.
    bool UseSkill() const;
    // The player's use, which works with auto off too.
    void OnUseSkill() const { RequestUse(); }

private:
    bool RequestUse() const;
    void ShowCooldown(float share);
    void HideSeconds();

    static constexpr int NoSeconds = -1;

    Image& _useSkillIcon = Find<Image>("SkillIcon");
    SceneObject& _lockIcon = Find("LockIcon");
    Image& _cooldownImage = Find<Image>("Cooldown");
    LocalizationTextHelper& _coolTimerText = FindText("Text_CoolTime");
    // The skill system lasts as long as the scene, and so as this slot.
    CharacterSkill* _currentSkill = nullptr;
    // What is on the screen, so that a frame without a change costs nothing.
    int _beforeTime = NoSeconds;
    float _shownShare = 0;
};

}  // namespace lf
