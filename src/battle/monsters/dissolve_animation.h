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
    void OnEnable() override;

    PoolableObject* _poolableObject = nullptr;
    // Whether the body has a figure to burn away; without one the monster goes back to its pool at once.
    bool _canDissolve = true;
};

}  // namespace lf
