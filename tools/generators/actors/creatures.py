"""Monsters, bosses and pets: one template for each kind, and a short one for each look that is laid over it."""
import bestiary

from .parts import MAP_SIZE, feedbacks, hunter, particles, state, thing, trigger, unless, when

# figure: (gait, size of its box, share of the box that it stands tall)
BUILDS = {
    "slime": ("hop", 2.2, 0.72), "mushroom": ("hop", 2.2, 0.88), "bat": ("fly", 2.3, 0.98), "wolf": ("walk", 2.6, 0.84),
    "goblin": ("walk", 2.5, 0.84), "skeleton": ("walk", 2.6, 0.88), "spider": ("crawl", 2.5, 0.68),
    "ghost": ("fly", 2.3, 1.0), "imp": ("walk", 2.4, 0.9), "golem": ("lumber", 3.0, 0.88),
    "scorpion": ("crawl", 2.6, 0.86), "yeti": ("lumber", 2.9, 0.94), "mimic": ("hop", 2.3, 0.86),
}
FLYING_BOSSES = {"boss_eye", "boss_lich"}
PETS = {
    "firefly": "fly", "chick": "hop", "bunny": "hop", "cat": "walk", "frog": "hop", "fox": "walk",
    "owl": "fly", "turtle": "crawl", "penguin": "walk", "wisp": "fly", "drake": "walk", "phoenix": "fly",
}

TARGET_LOST = unless("AIDecisionTargetIsAlive", "Seek")
SEEK = state("Seek", ["AIActionChangeTarget", "AIActionMovePatrolRandom"], when("AIDecisionTargetIsAlive", "Chase"))
CHASE = state("Chase", ["AIActionMoveToTargetWithState"], TARGET_LOST, when("InReach", "Attack"))


def brain(reach, pieces, *states):
    return thing({
        **hunter("Player", reach, reach + 0.5, {"checkFrequency": 0.25, "overlapMaximum": 1}),
        "AIActionMovePatrolRandom": {},
        **pieces,
        "AIBrainMonster": {"states": [SEEK, CHASE, *states]},
    }, active=False)


def normal_brain(reach):
    return brain(reach, {}, state("Attack", ["AIActionLookAtTarget", "AIActionShoot"], TARGET_LOST, unless("OnLeash", "Chase")))


def boss_brain(reach):
    pieces = {"AIActionAttackSequnce": {}, "AIDecisionAnimatorBool": {"label": "InSkill", "parameter": "LockSkill"},
              "AIDecisionTimeInState": {"label": "Recovered", "seconds": 0.6}}
    return brain(reach, pieces,
                 state("Attack", ["AIActionLookAtTarget", "AIActionAttackSequnce", "AIActionShoot"],
                       when("InSkill", "Skill"), TARGET_LOST, unless("OnLeash", "Chase")),
                 state("Skill", [], unless("InSkill", "Recover")),
                 state("Recover", ["AIActionLookAtTarget"], when("Recovered", "Attack")))


def monster(radius, mass, reach, hit_height):
    weapon = thing({"WeaponAutoAim": {}, "MeleeWeapon": {"initialDelay": 0.3, "activeDuration": 0.1}}, {
        "DamageArea": thing({"Collider": trigger(reach * 0.7, "Player", ahead=reach * 0.7), "DamageOnTouch": {}}),
        "UseFeedback": feedbacks(sounds=["MobAttack"]),
    })
    return thing({
        "PoolableObject": {},
        "Collider": {"layer": "Enemies", "radius": radius, "center": [0, 0.6, 0], "mass": mass,
                     "blockedBy": ["Player", "Enemies"]},
        "CharacterController": {"mapSize": MAP_SIZE},
        "HealthBar": {"width": 1.3, "hidesWhenFull": True},
        "Health": {"hitOffset": [0, hit_height, -0.2]},
        "ShadowMeshHelper": {},
        "Character": {"model": "Model"},
        "CharacterMovement": {},
        "CharacterOrientation": {"turnRate": 10},
        "CharacterHandleWeapon": {},
        "MonsterController": {},
        "CharacterSkillDamageTrigger": {},
    }, {
        "Model": thing({"Animator": {}}, {"Body": thing({"Figure": {"popIn": 0.35}, "DissolveAnimation": {}})}),
        "Weapon": weapon,
        "NormalBrain": normal_brain(reach),
        "BossBrain": boss_brain(reach),
        "DamageFeedback": feedbacks(flash="#ffffff", sounds=["MobHit"]),
        "DeathFeedback": feedbacks(effect="combat/death", flash="#ffffff", sounds=["MobDead"]),
    }, tag="Enemy")


def special_attack(collider, share, **area):
    return {"Collider": collider, "DamageOnTouch": area, "WeaponDamageShare": {"share": share}}


def boss():
    template = monster(radius=1.5, mass=12, reach=2.5, hit_height=2.6)
    template["components"] |= {"CharacterBossSkill": {}, "ParticleSystem": {"effect": "combat/boss_aura"}}
    children = template["children"]
    children["Arrival"] = thing({"ParticleSystem": {"effect": "combat/boss_arrival"}, "BossSpawnEffects": {}})
    children["DamageFeedback"] = feedbacks(flash="#ffd9d0", sounds=["MobHit"])
    children["DeathFeedback"] = feedbacks(effect="combat/boss_death", flash="#ffffff", sounds=["MobDead"], shake=3.5)
    model = children["Model"]
    model["components"] |= {
        "SetBoolBehaviour": {"machine": "Skills", "updateOnStateMachine": True, "parameter": "LockSkill"},
        "CharacterBossAnimationEventListener": {}}
    model["children"]["Body"]["components"]["Figure"] = {"size": 5.8, "popIn": 0.55}
    model["children"] |= {
        "BiteCollision": thing({**special_attack(trigger(2.4, "Player", enabled=False), 1.25),
                                "Feedbacks": {"effect": "combat/boss_bite", "sounds": ["MobAttack"], "shake": 2.5}},
                               position=[0, 0, 2.2]),
        "BreathCollision": thing(special_attack(trigger(2.2, "Player", ahead=3.6, enabled=False), 0.375,
                                                hitsWhileTouching=True, invincibility=0.28)),
        "BreathEffect": particles("combat/boss_breath"),
        "Mouth": thing({"SimpleObjectPooler": {"template": "attacks/boss_bolt", "size": 0},
                        "ProjectileWeapon": {"spawnOffset": [0, 1.8, 0.6]}}),
    }
    return template


BOSS_BOLT = thing({
    "PoolableObject": {"lifeTime": 2},
    **special_attack(trigger(0.7, "Player", height=-1.2), 0.75),
    "WeaponProjectile": {"speed": 6, "endsOnHit": True},
    "ParticleSystem": {"effect": "combat/boss_bolt"},
})

PET = thing({
    "Collider": {"layer": "Pets", "radius": 0.55, "center": [0, 0.6, 0], "blockedBy": ["Player", "Pets"]},
    "CharacterController": {"mapSize": MAP_SIZE},
    "ShadowMeshHelper": {},
    "Character": {"model": "Model"},
    "CharacterMovement": {"walkSpeed": 7.5},
    "CharacterOrientation": {},
    "CharacterTeleporter": {},
    "PetController": {},
}, {
    "Model": thing({"Animator": {}}, {"Body": thing({"Figure": {"size": 1.55, "popIn": 0.35}})}),
    "PetBrain": thing({
        "AIActionTargetPlayer": {},
        "AIActionFollowTarget": {},
        "AIBrain": {"states": [state("Follow", ["AIActionTargetPlayer", "AIActionFollowTarget"])]},
    }),
})


def look(kind, graph, figure, components=None):
    model = thing({"Animator": {"graph": graph}}, {"Body": thing({"Figure": figure})})
    return thing(components or {}, {"Model": model}, template=f"kinds/{kind}")


def monster_look(model):
    if model.figure in bestiary.BOSSES:
        return look("boss", "boss_fly" if model.figure in FLYING_BOSSES else "boss_lumber", {"picture": model.picture})
    gait, size, tallness = BUILDS[model.figure]
    return look("monster", f"creature_{gait}", {"picture": model.picture, "size": size},
                {"HealthBar": {"height": round(size * tallness + 0.1, 2)}})


def templates():
    yield "kinds/monster", monster(radius=0.9, mass=1, reach=1.6, hit_height=1.4)
    yield "kinds/boss", boss()
    yield "kinds/pet", PET
    yield "attacks/boss_bolt", BOSS_BOLT
    for model in bestiary.MODELS:
        yield model.address, monster_look(model)
    for name, gait in PETS.items():
        yield f"pets/{name}", look("pet", f"creature_{gait}", {"picture": f"figures/pet_{name}"})
