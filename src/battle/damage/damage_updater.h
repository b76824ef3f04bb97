#pragma once

#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/scene/component.h"
#include "engine/scene/props.h"

namespace lf {

class DamageOnTouch;
class Health;

BOOST_DEFINE_ENUM_CLASS(EHitReaction, OnHitEvent, OnHitEventPooler, OnHitEventPoolerByPlayer, OnHitExplotion,
                        OnHitCounter)

// Loads the hero's final damage and stats into the damage area on its object each time it is enabled, and answers the
// area's hits with the reactions listed in "onHit".
class DamageUpdater : public Component {
public:
    explicit DamageUpdater(const Props& props = Props::object());

    // Plays the particle systems below its object.
    void OnHitEvent() const;
    // Shows an effect from the pool on its object, where it is.
    void OnHitEventPooler() const;
    // Shows one on the target, from that pool or else the hero's.
    void OnHitEventPoolerByPlayer(const Health& target) const;
    // Gives way to the skill effect "explotionSkillName" on the target, which takes over its skill.
    void OnHitExplotion(const Health& target) const;
    // Hides its object at the hit numbered "deactiveCount".
    void OnHitCounter();

private:
    void Awake() override;
    void OnEnable() override;
    void React(EHitReaction reaction, const Health& target);

    DamageOnTouch& _damageOnTouch;
    std::vector<EHitReaction> _reactions;
    std::string _explotionSkillName;
    int _deactiveCount;
    int _currentCount = 0;
};

}  // namespace lf
