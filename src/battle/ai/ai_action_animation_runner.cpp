/*
 * Plays one configured animator state on entry and again whenever the animator is found outside
 * it; an empty state name is logged on entry and otherwise ignored.
 */
#include "battle/ai/ai_action_animation_runner.h"

#include "engine/core/log.h"
#include "kit/characters/character.h"

namespace lf {

void AIActionAnimationRunner::OnEnterState() {
    if (_foundKey.empty()) return Log::Error(Owner().Object().Name() + "이 애니메이션 을 실행 할 수 없습니다.");
    if (Animator* animator = Owner().GetAnimator()) animator->Play(_foundKey);
}

void AIActionAnimationRunner::PerformAction() {
    Animator* animator = Owner().GetAnimator();
    if (animator && !_foundKey.empty() && !animator->IsInState(_foundKey)) animator->Play(_foundKey);
}

}  // namespace lf
