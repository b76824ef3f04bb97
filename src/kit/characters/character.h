#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/task.h"
#include "engine/scene/scene_object.h"

namespace lf {

class AIBrain;
class CharacterAbility;
class CharacterController;
class Health;
struct TypedDamage;

// Who steers: the player's stick or the brain.
enum class ECharacterType { Player, AI };
enum class ECharacterCondition { Normal, Frozen, Dead };
enum class EMovementState { Idle, Walking, Dashing };

// Someone on the battle field. Each frame it lets its brain think (unless it is frozen or dead), runs its enabled
// abilities in their order and brings the animator up to date.
// In a template it follows the CharacterController and the Health, if any, and comes before the abilities. "model"
// names the child that turns with it, "brain" the child whose AIBrain it starts with.
class Character : public Component {
public:
    explicit Character(const Props& props = Props::object());

    CharacterController& Controller() const { return _controller; }
    // Null for one that cannot be hurt.
    Health* GetHealth() const { return _health; }
    // Its own, or else its model's.
    Animator* GetAnimator() const { return _animator.Get(); }
    SceneObject* Model() const { return _model.Get(); }
    void SetModel(SceneObject* model);
    AIBrain* Brain() const { return _brain; }
    // Switches its other brains off and starts this one in its first state.
    void SetBrain(AIBrain& brain);

    template <class Ability>
    Ability* FindAbility() const {
        return Object().GetComponent<Ability>();
    }

    ECharacterCondition Condition() const { return _condition; }
    // Neither does anything to the dead.
    void Freeze();
    void UnFreeze();

    // Initialises the abilities again and restarts the brain, as after a change of model.
    void ForceInit();

    ECharacterType CharacterType = ECharacterType::AI;
    EMovementState MovementState = EMovementState::Idle;

private:
    friend class CharacterAbility;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnAfflicted(const TypedDamage& damage);
    void OnDeath();
    void OnRevive();

    CharacterController& _controller;
    Health* _health;
    Ref<Animator> _animator;
    Ref<SceneObject> _model;
    AIBrain* _brain = nullptr;
    std::vector<CharacterAbility*> _abilities;
    ECharacterCondition _condition = ECharacterCondition::Normal;
    Task<> _thaw;
};

}  // namespace lf
