#pragma once

#include <utility>
#include <vector>

#include "contracts/damage_meter_events.h"
#include "foundation/big_wrapper.h"
#include "ui/framework/screen.h"

namespace lf {

// One skill's row of the damage meter.
class SkillDamageMeterSlot : public Widget {
public:
    // The row of an unknown skill is hidden.
    void Configure(int skillID, const BigWrapper& damage, float share);
    // The total that the row shows; 0 while it shows none.
    const BigWrapper& CurrentDamage() const { return _currentDamage; }

private:
    Image& _skillIcon = Find<Image>("SkillIcon");
    Slider& _slider = Find<Slider>("Slider");
    Label& _damage = Find<Label>("Text_Damage");
    BigWrapper _currentDamage;
};

class DamageMeterView : public BaseView {
public:
    const std::vector<SkillDamageMeterSlot*> Slots = FindAll<SkillDamageMeterSlot>();
    SceneObject& EmptyHint = Find("Text_Empty");
};

// Ranks the skills by the damage that they have dealt in this stage or dungeon run.
class DamageMeterPresenter : public Presenter<DamageMeterView> {
public:
    using OnSetDamageMeterState = damage_meter_events::OnSetDamageMeterState;

private:
    void OnInitialize() override;
    void Count(int skillID, const BigWrapper& damage);
    void Clear();
    void Refresh();

    // Skill key and total damage since the stage or the dungeon run began, in the order the skills first hit.
    std::vector<std::pair<int, BigWrapper>> _skillDamageMeters;
};

}  // namespace lf
