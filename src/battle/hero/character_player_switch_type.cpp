#include "battle/hero/character_player_switch_type.h"

#include "contracts/hero_events.h"
#include "engine/camera/camera_brain.h"
#include "kit/brains/ai_brain.h"
#include "kit/characters/character_movement.h"

namespace lf {
namespace {

// Up on the stick is up on the screen, whichever way the camera has turned.
Vec2 AlongTheFloor(Vec2 stick) {
    if (!CameraBrain::HasInstance()) return stick;
    const Vec2 right = Normalized(VectorUtils::XZ(CameraBrain::Instance().View().Rotation * Vec3(1, 0, 0)));
    return right * stick.x + Vec2(-right.y, right.x) * stick.y;
}

}  // namespace

// For life, so that a release is heard while he is hidden too.
void CharacterPlayerSwitchType::Awake() {
    using hero_events::OnRequestPlayerMove;
    Life().Listen<OnRequestPlayerMove>([this](const OnRequestPlayerMove& event) { Steer(event.MoveInput); });
}

void CharacterPlayerSwitchType::Steer(Vec2 input) {
    Character& hero = Owner();
    if (!IsEnabled() || !hero.Brain()) return;
    auto& movement = Object().RequireComponent<CharacterMovement>();
    if (glm::length(input) > _deadZone) {
        hero.CharacterType = ECharacterType::Player;
        hero.Brain()->Stop();
        movement.SetMovement(AlongTheFloor(input));
    } else {
        hero.CharacterType = ECharacterType::AI;
        // Or the stick's last push would go on walking him until his brain next moves him.
        movement.SetMovement(Vec2(0));
        hero.Brain()->ResetBrain();
    }
}

}  // namespace lf
