"""The hero, what he strikes with, and the avatars and wings that he can wear."""
from .parts import MAP_SIZE, feedbacks, hunter, particles, state, thing, trigger, unless, when

SIZE = 3.0
AVATARS = "Fumiko Masa Ai Aki Emika Eri Hara Hoshi Kaoru Kazuko Naoko Riko Rin Sakura Sensei Tsuyu".split()
LOOKS = [f"figures/hero_{calling}{palette}" for palette in ("", "@ember", "@frost", "@shade")
         for calling in ("knight", "ranger", "mage", "paladin")]
WINGS = "feather bat fairy flame".split()

# After a skill the brain is sent to its third state, so that one must be the fight.
STATES = [
    state("Seek", ["AIActionChangeTarget"], when("AIDecisionTargetIsAlive", "Approach")),
    state("Approach", ["AIActionChangeTarget", "AIActionMoveToTargetWithState"],
          unless("AIDecisionTargetIsAlive", "Seek"), when("InReach", "Fight"),
          when("AIDecisionSkillNeedMoveToTarget", "CloseIn")),
    state("Fight", ["AIActionChangeTarget", "AIActionLookAtTarget", "AIActionShoot"],
          when("AIDecisionSkillUsed", "Cast"), unless("AIDecisionTargetIsAlive", "Seek"), unless("OnLeash", "Approach")),
    # The wish to be closer lasts until the next cast, which may never come, so the sword's reach ends the walk too.
    state("CloseIn", ["AIActionChangeTarget", "AIActionPlayerSkillMoveToTarget"],
          unless("AIDecisionTargetIsAlive", "Seek"), when("InReach", "Fight"),
          unless("AIDecisionSkillNeedMoveToTarget", "Approach")),
    # An older effect's end can free him in the middle of the next cast.
    state("Cast", [], unless("AIDecisionSkillUsed", "Fight")),
]

BRAIN = thing({
    **hunter("Enemies", reach=2.4, leash=3.6, detection={"checkFrequency": 0.05, "overlapMaximum": 128}),
    "AIActinoPlayerUseSkill": {},
    "AIActionPlayerSkillMoveToTarget": {},
    "AIDecisionSkillNeedMoveToTarget": {},
    "AIDecisionSkillUsed": {},
    "AIBrain": {"states": STATES},
})

WEAPON = thing({
    "SimpleObjectPooler": {"template": "attacks/sword_wave", "size": 4},
    "WeaponAutoAim": {},
    "ProjectileWeapon": {"firesOnUse": False, "spawnOffset": [0, 0, 0.5]},
}, {"UseFeedback": feedbacks(effect="combat/sword_wave", sounds=["Attack01", "Attack02", "Attack03"])})

SWORD_WAVE = thing({
    "PoolableObject": {"lifeTime": 0.2},
    "Collider": trigger(1.5, "Enemies"),
    "DamageOnTouch": {"knockback": 5},
    "WeaponProjectile": {"speed": 14},
    "DamageUpdater": {"onHit": ["OnHitEventPoolerByPlayer", "OnHitCounter"]},
})


def wing(name):
    return thing({"Figure": {"picture": f"figures/wing_{name}", "size": SIZE * 1.25, "depthBias": 0.01}})


HERO = thing({
    "Collider": {"layer": "Player", "radius": 0.95, "center": [0, 0.6, 0]},
    "CharacterController": {"mapSize": MAP_SIZE},
    "Animator": {"graph": "hero"},
    "SetBoolBehaviour": {"machine": "Skills", "updateOnStateMachine": True, "parameter": "UsedSkill"},
    "SetSkillEventBehaviour": {"machine": "Skills", "trigerOnStateMachine": True},
    "HealthBar": {"height": 3.15, "width": 1.8, "color": "#62d96b"},
    "Health": {"revivesOnEnable": False},
    "ShadowMeshHelper": {},
    "SimpleObjectPooler": {"template": "attacks/hit_sparks", "size": 12, "canExpand": False},
    "Character": {"model": "Models", "brain": "Brain"},
    "CharacterMovement": {"walkSpeed": 6},
    "CharacterOrientation": {},
    "CharacterHandleWeapon": {},
    "CharacterPlayerStat": {},
    "CharacterPlayerSwitchType": {"deadZone": 0.1},
    "CharacterPlayerAnimationEventListener": {},
    "CharacterPlayerDash": {"duration": 0.45, "cooldown": 1},
    "CharacterPlayerAIDash": {},
    "CharacterPlayerSkill": {},
    "CharacterPlayerTeleporter": {},
    "CharacterRestricter": {},
    "CharacterPlayerCamera": {},
    "CharacterPlayerAvatar": {"flickerDuration": 0.16, "flickerColor": "#ff5050", "flickerCount": 1},
    "CharacterPlayerWing": {},
    "Fighter": {},
}, {
    "Models": thing({}, {
        "Avatar": thing({}, {"Default": thing({"Figure": {"picture": LOOKS[0], "size": SIZE}})}),
        "Wing": thing({}, {"Default": wing(WINGS[0])}),
        "DashEffect": particles("combat/dash", playOnEnable=False),
    }),
    "LanternLight": thing({"WorldSprite": {"picture": "fx/glow", "flat": True, "blur": True, "size": 9, "color": "#ffd98a", "opacity": 0.4},
                           "ParticleSystem": {"effect": "combat/lantern"}}),
    "Weapon": WEAPON,
    "DashDamageArea": thing({"Collider": trigger(1.7, "Enemies", enabled=False), "DamageOnTouch": {"knockback": 9},
                             "DamageUpdater": {"enabled": False, "onHit": ["OnHitEventPoolerByPlayer"]}}),
    "Brain": BRAIN,
    # A crowd lands several blows a second; he would be red all the time.
    "DamageFeedback": feedbacks((0, 1.7, 0), effect="combat/hurt", sounds=["Hit"], pause=1.2),
    "DeathFeedback": feedbacks(sounds=["Dead"], shake=2),
}, tag="Player")


def templates():
    yield "hero", HERO
    yield "attacks/sword_wave", SWORD_WAVE
    yield "attacks/hit_sparks", thing({"PoolableObject": {"lifeTime": 0.35}, "ParticleSystem": {"effect": "combat/hit"}})
    for name, look in zip(AVATARS, LOOKS, strict=True):
        yield f"avatars/{name}", thing({"Animator": {"graph": "hero"}, "Figure": {"picture": look, "size": SIZE}})
    for name in WINGS:
        yield f"wings/{name}", wing(name)
