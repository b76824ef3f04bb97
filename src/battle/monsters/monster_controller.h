#pragma once

#include "contracts/cutscene_events.h"
#include "engine/physics/layers.h"
#include "kit/characters/character.h"
#include "kit/damage/health.h"

namespace lf {

class CharacterMovement;
class HealthBar;
class Weapon;
struct MonsterDataField;

// Makes a pooled character into the monster of one table row: its health, points, weapon, speeds and brain (of the
// children "NormalBrain" and "BossBrain"). A boss also plays its part in its entrance. All that it starts ends with
// this use of the pooled object.
class MonsterController : public Component {
public:
    using OnRequestMonsterBigger = cutscene_events::OnRequestMonsterBigger;

    MonsterController();

    // Called for each spawn, while the monster is placed but still hidden.
    void Init(int id, int mobID, const MonsterDataField& row, bool isBoss);
    // An ordinary monster is held there for its first half second.
    void SetInitialPosition(const Vec3& position) { _initialPosition = position; }
    void SetAI(bool isBoss);
    void AttachModel();

    int ID() const { return _id; }
    int MobID() const { return _mobID; }
    bool IsBoss() const { return _isBoss; }
    Health& GetHealth() const { return _health; }

private:
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    // The animator takes them again every frame.
    void WriteSpeeds() const;
    void Health_OnDeath();
    void Health_OnHit();
    Task<> ArmWeapon();
    void HoldInPlace(bool isHeld);

    void BeginEntrance(ECutsceneType type);
    void EndEntrance();
    Task<> Land(float seconds);
    Task<> GrowAndLand();

    Character& _character;
    Health& _health;
    HealthBar* _healthBar;
    CharacterMovement& _movement;
    Weapon& _weapon;
    AIBrain& _normalBrain;
    AIBrain& _bossBrain;
    // The boss's full size, which it grows back to after a dungeon entrance has shrunk it to nothing. It starts as the
    // template's size rather than nothing, and each Init gives the monster this size: a boss whose run ended before it
    // grew would otherwise come back from the pool at size zero, and its next entrance would keep it there.
    Vec3 _initialScale;
    const LayerMask _blockedBy;

    int _id = 0;
    int _mobID = 0;
    bool _isBoss = false;
    Vec3 _initialPosition{0};
    float _currentAttackSpeed = 1;
    float _currentMoveSpeed = 1;
    // The physics step pins the height only once the monster stands on the field (a boss after its entrance), and holds
    // a new ordinary monster on its spawn point while `freezetimer` counts up.
    bool _shouldUpdateForCutscene = false;
    bool _shouldUpdateForEffect = false;
    float freezetimer = 0;
    // What Init has subscribed to.
    Scope _bindings;
};

}  // namespace lf
