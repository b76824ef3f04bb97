/*
 * Ties one handler to two events of the dash trigger for the object's whole life.
 */
#include "battle/hero/character_collision.h"

#include "battle/hero/character_player_dash.h"
#include "engine/physics/collider.h"
#include "kit/damage/health.h"

namespace lf {

void CharacterCollision::Awake() {
    const auto& trigger = Object().Require<Collider>("DashStopper");
    const auto stopAtEnemy = [&dash = Object().RequireComponent<CharacterPlayerDash>()](const Collider* other) {
        if (other->Object().Tag == EnemyTag) dash.DashStop();
    };
    Life().Observe(trigger.OnTriggerEnter, stopAtEnemy);
    // An enemy already inside when the dash begins raises no new enter event; only the stay event
    // catches him.
    Life().Observe(trigger.OnTriggerStay, stopAtEnemy);
}

}  // namespace lf
