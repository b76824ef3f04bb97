#include "kit/characters/character.h"

#include "kit/brains/ai_brain.h"
#include "kit/characters/character_ability.h"
#include "kit/characters/character_controller.h"
#include "kit/damage/health.h"

namespace lf {
namespace {

constexpr AnimatorId AliveParameter = "Alive";

}  // namespace

Character::Character(const Props& props)
    : _controller(Object().RequireComponent<CharacterController>()), _health(Object().GetComponent<Health>()) {
    SetModel(props.contains("model") ? &Object().Require(props["model"].get<std::string>()) : nullptr);
    if (props.contains("brain")) _brain = &Object().Require<AIBrain>(props["brain"].get<std::string>());
    if (_health) {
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
    if (_brain && _brain != &brain) {
        _brain->Stop();
        _brain->Object().Hide();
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
    SetModel(Model());
    for (CharacterAbility* ability : _abilities) ability->Initialization();
    if (_brain) _brain->ResetBrain();
}

void Character::Awake() {
    for (CharacterAbility* ability : _abilities) ability->Initialization();
}

void Character::Start() {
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
    forEachAbility([](CharacterAbility& ability) { ability.LateProcessAbility(); });
    if (Animator* animator = GetAnimator()) {
        animator->SetBool(AliveParameter, _condition != ECharacterCondition::Dead);
        forEachAbility([animator](CharacterAbility& ability) { ability.UpdateAnimator(*animator); });
    }
}

void Character::OnDeath() {
    _condition = ECharacterCondition::Dead;
    _controller.Body().SetEnabled(false);
    if (_brain) _brain->ExitCurrentState();
    for (CharacterAbility* ability : _abilities) ability->OnDeath();
}

void Character::OnRevive() {
    _controller.Body().SetEnabled(true);
    if (_condition != ECharacterCondition::Dead) return;
    _condition = ECharacterCondition::Normal;
    if (_brain) _brain->ResetBrain();
}

}  // namespace lf
