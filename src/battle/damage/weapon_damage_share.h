#pragma once

#include "engine/scene/component.h"
#include "engine/scene/props.h"

namespace lf {

// States the damage of a boss's special attack as a "share" of its owner's weapon, with the weapon's hit and
// penetration. One template serves a thousand stages, so no fixed number could.
class WeaponDamageShare : public Component {
public:
    explicit WeaponDamageShare(const Props& props) : _share(props.at("share")) {}

private:
    void Awake() override;
    void TakeFromWeapon() const;

    double _share;
};

}  // namespace lf
