#pragma once

#include "engine/scene/component.h"

namespace lf {

class PoolableObject;

// On a monster's body: when the monster's "DeathFeedback" plays, burns the body away and then returns the monster to
// its pool.
class DissolveAnimation : public Component {
public:
    void StartDissolve();

private:
    void Awake() override;

    PoolableObject* _poolableObject = nullptr;
};

}  // namespace lf
