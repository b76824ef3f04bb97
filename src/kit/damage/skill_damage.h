#pragma once

#include "engine/scene/component.h"

namespace lf {

// Says which skill the damage areas at or below its object belong to, so that their hits can be reported.
class SkillDamage : public Component {
public:
    void Init(int skillID) { _currentSkillID = skillID; }
    int CurrentSkillID() const { return _currentSkillID; }

private:
    int _currentSkillID = 0;
};

}  // namespace lf
