/*
 * Ties a character's brain, abilities, health and animator together. Update runs the brain first,
 * then the abilities in two passes, then the animator, so that a decision shows in the same frame.
 * The health's signals change the condition that gates the brain: a freeze pauses it, death makes
 * it leave its state and a revival starts it over. Abilities keep being processed in every
 * condition and must look at it themselves.
 */
#include "kit/characters/character.h"

#include "engine/core/waits.h"
#include "kit/brains/ai_brain.h"
#include "kit/characters/character_ability.h"
#include "kit/characters/character_controller.h"
#include "kit/characters/character_movement.h"
#include "kit/damage/health.h"

namespace lf {
namespace {

constexpr AnimatorId AliveParameter = "Alive";
constexpr AnimatorId DamageTrigger = "Damage";

}  // namespace

Character::Character(const Props& props)
    : _controller(Object().RequireComponent<CharacterController>()), _health(Object().GetComponent<Health>()) {
    SetModel(props.contains("model") ? &Object().Require(props["model"].get<std::string>()) : nullptr);
    if (props.contains("brain")) _brain = &Object().Require<AIBrain>(props["brain"].get<std::string>());
    if (_health) {
        // The animator is looked up when the hit comes, not captured, because SetModel may have
        // changed it since.
        Life().Observe(_health->OnHit, [this] {
            if (_animator) _animator->SetTrigger(DamageTrigger);
        });
        Life().Observe(_health->OnAfflicted, [this](const TypedDamage& damage) { OnAfflicted(damage); });
        Life().Observe(_health->OnDeath, [this] { OnDeath(); });
        Life().Observe(_health->OnRevive, [this] { OnRevive(); });
    }
}

void Character::SetModel(SceneObject* model) {
    _model = model;
    _animator = Object().GetComponent<Animator>();
    if (!_animator && model) _animator = model->GetComponentInChildren<Animator>();
}

void Character::SetBrain(AIBrain& brain) {
    // The others are stopped before the new brain starts, so their pieces get their exit calls,
    // such as letting go of a trigger, before the new first state is entered.
    for (AIBrain* other : Object().GetComponentsInChildren<AIBrain>()) {
        if (other == &brain) continue;
        other->Stop();
        other->Object().Hide();
    }
    _brain = &brain;
    brain.Object().Show();
    brain.ResetBrain();
}

void Character::Freeze() {
    if (_condition == ECharacterCondition::Normal) _condition = ECharacterCondition::Frozen;
}

void Character::UnFreeze() {
    if (_condition == ECharacterCondition::Frozen) _condition = ECharacterCondition::Normal;
}

void Character::ForceInit() {
    // The same model is set again to repeat the search for the animator, which the abilities may
    // ask for while they initialise.
    SetModel(Model());
    for (CharacterAbility* ability : _abilities) ability->Initialization();
    if (_brain) _brain->ResetBrain();
}

void Character::Awake() {
    for (CharacterAbility* ability : _abilities) ability->Initialization();
}

void Character::Start() {
    // A brain that already has a state, for instance after SetBrain, is left alone: a reset here
    // would throw away its state and target.
    if (_brain && _brain->CurrentStateIndex() == AIBrain::NoState) _brain->ResetBrain();
}

void Character::Update() {
    if (_brain && CharacterType == ECharacterType::AI && _condition == ECharacterCondition::Normal) _brain->Think();

    const auto forEachAbility = [this](auto step) {
        for (CharacterAbility* ability : _abilities) {
            if (ability->IsActiveAndEnabled()) step(*ability);
        }
    };
    forEachAbility([](CharacterAbility& ability) { ability.ProcessAbility(); });
    // A second pass, so that a late step sees what every enabled ability did in this frame,
    // whatever their order. The model is turned here by the direction that walking has just set.
    forEachAbility([](CharacterAbility& ability) { ability.LateProcessAbility(); });
    if (Animator* animator = GetAnimator()) {
        animator->SetBool(AliveParameter, _condition != ECharacterCondition::Dead);
        forEachAbility([animator](CharacterAbility& ability) { ability.UpdateAnimator(*animator); });
    }
}

void Character::OnAfflicted(const TypedDamage& damage) {
    if (damage.FreezeSeconds > 0) {
        Freeze();
        // One thaw is held at a time: a later freeze overwrites it, even with a shorter one.
        _thaw = After(damage.FreezeSeconds, [this] { UnFreeze(); });
    }
    if (auto* movement = damage.SlowSeconds > 0 ? FindAbility<CharacterMovement>() : nullptr) {
        movement->SlowDown(damage.SlowFactor, damage.SlowSeconds);
    }
}

void Character::OnDeath() {
    // The pending thaw is dropped, so that it can't cut short a freeze that comes after a revival.
    _thaw = {};
    // Set before the brain and the abilities are told, so their hooks already see a dead
    // character.
    _condition = ECharacterCondition::Dead;
    _controller.Body().SetEnabled(false);
    if (_brain) _brain->ExitCurrentState();
    for (CharacterAbility* ability : _abilities) ability->OnDeath();
}

void Character::OnRevive() {
    _controller.Body().SetEnabled(true);
    // The body is switched on in any case, but a character that wasn't dead keeps its condition
    // and its brain's state.
    if (_condition != ECharacterCondition::Dead) return;
    _condition = ECharacterCondition::Normal;
    if (_brain) _brain->ResetBrain();
}

}  // namespace lf
