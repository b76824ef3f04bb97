/*
 * Ties the return to the pool to the length of the dissolve: the figure and the wait both take
 * DissolveSeconds. The wait belongs to the current enable, so a body that is disabled earlier
 * leaves no timer behind to return the monster later.
 */
#include "battle/monsters/dissolve_animation.h"

#include "engine/core/waits.h"
#include "engine/world/figure.h"
#include "kit/feedbacks.h"
#include "kit/pools/poolable_object.h"

namespace lf {
namespace {

constexpr float DissolveSeconds = 0.9f;

}  // namespace

void DissolveAnimation::Awake() {
    _poolableObject = Object().GetComponentInParent<PoolableObject>();
    if (!_poolableObject) return;
    if (const Feedbacks* death = Feedbacks::Below(_poolableObject->Object(), "DeathFeedback")) {
        Life().Observe(death->OnPlayed, [this] { StartDissolve(); });
    }
}

// The figure shows itself whole again as it is shown.
void DissolveAnimation::OnEnable() { _canDissolve = Object().GetComponent<Figure>() != nullptr; }

void DissolveAnimation::StartDissolve() {
    // The subscription from Awake outlasts a disable, so a death heard while inactive is dropped
    // here.
    if (!_poolableObject || !IsActiveAndEnabled()) return;
    if (!_canDissolve) return _poolableObject->ReturnToPool();
    Object().RequireComponent<Figure>().Dissolve(DissolveSeconds);
    WhileEnabled().Run(After(DissolveSeconds, [this] { _poolableObject->ReturnToPool(); }));
}

}  // namespace lf
