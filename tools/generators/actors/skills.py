"""The effects of the twelve active skills, and the pool that holds them. Their looks are in effects/skills.json."""
import math

from .parts import particles, thing, trigger


def area(radius, ahead=0, knockback=0):
    """Only swept, so that a monster is struck once for each of the skill's hits."""
    return {"Collider": trigger(radius, "Enemies", ahead, enabled=False),
            "DamageOnTouch": {"isSkill": True, "repeats": True, "knockback": knockback}}


def cascade(look, count, spread, radius):
    """One area in the middle and a ring of others. Where they overlap, a hit's invincibility keeps out the second."""
    bearings = [math.tau * place / (count - 1) for place in range(count - 1)]
    spots = [(0, 0, 0)] + [(round(spread * math.sin(bearing), 2), 0, round(spread * math.cos(bearing), 2))
                           for bearing in bearings]
    return {f"Area#{place}": thing({**area(radius), "ParticleSystem": {"effect": f"skills/{look}"}}, position=spot)
            for place, spot in enumerate(spots)}


def whirls(count):
    return {f"Whirl#{place}": thing({"FireTornado": {"angle": 360 * place / count, "rotSpeed": 190, "scalarSpeed": 2.3, "onEnable": True},
                                     "FadeOut": {"elapedTime": 1.7, "fadeSpeed": 9, "onEnable": True},
                                     "ParticleSystem": {"effect": "skills/fire_whirl"}})
            for place in range(count)}


def meteors(count):
    return {"Meteos": thing({}, {f"Meteor#{place}": particles(f"skills/meteor_{place % 2 + 1}") for place in range(count)})}


def effect(name, kind, life, strikes_at, shake, hits_apart=0.05, sound_at=0, own_area=None, children=None, look=None,
           **more):
    """The look (its particles and its sound) is the one of the effect's name unless another is given."""
    look = look or name
    timing = {"lifeTime": life, "delayDamage": strikes_at, "durationBetweenRepeats": hits_apart, "soundDelay": sound_at,
              "shakeAmplitude": shake, "shakeDuration": 0.3, **more}
    if own_area:
        timing["invincibility"] = 0  # It would only swallow the sword's blows.
    sound = "Skill_" + look.title().replace("_", "")
    return name, thing({"SkillDamage": {}, **(own_area or {}), "ParticleSystem": {"effect": f"skills/{look}"},
                        "SfxSoundPlayer": {"sounds": [sound]}, kind: timing}, children)


def fire_tornado(name, meteor_count):
    return effect(name, "FireTornadoCenter", 2.2, 0.3, 1.2, 0.16, own_area=area(5.2),
                  children=whirls(3) | meteors(meteor_count), look="fire_tornado", moveDistance=4)


EFFECTS = dict([
    effect("red_impact", "RedImpact", 1.2, 0.22, 1.6, sound_at=0.15, own_area=area(4.2, knockback=5)),
    effect("lightning_strike", "LightningStrike", 1.0, 0.2, 1.3, sound_at=0.1, children=cascade("lightning_bolt", 6, 2.9, 2.2)),
    effect("fire_bullets", "FireBulletHall", 1.2, 0.35, 0.8, own_area=area(4.6, ahead=3.6, knockback=4)),
    effect("water_splash", "WaterSplash", 1.2, 0.2, 0.8, 0.18, children=cascade("water_pillar", 6, 2.9, 2.2)),
    effect("venom_slash", "SlashVenom", 1.4, 0.15, 0.7, 0.14, own_area=area(4.6, ahead=1.8)),
    effect("incinerate", "IncinerateSpell", 1.9, 0.35, 0.8, 0.22, own_area=area(4.4)),
    effect("bomb", "ExplosionBomb", 1.6, 0.55, 2.6, 0.2, sound_at=0.45, own_area=area(5, ahead=3, knockback=9)),
    effect("galaxy", "ExplosionGalaxy", 2.0, 0.5, 1.4, 0.16, own_area=area(5)),
    effect("dark_orb", "DarkMagicOrb", 2.0, 0.35, 1.0, 0.17, own_area=area(5.8)),
    effect("electricity", "Electricity", 1.8, 0.2, 0.7, 0.16, own_area=area(4.8)),
    # Meteors fall only from the tornado of the third step, which is an effect of its own.
    fire_tornado("fire_tornado", 0),
    fire_tornado("fire_tornado_meteors", 6),
    effect("shield", "SciFiShield2", 1.9, 0.25, 0.9, 0.17, own_area=area(5.8, knockback=3)),
])


def templates():
    for name, template in EFFECTS.items():
        yield f"skills/{name}", template
    yield "scene/skill_pool", thing({"SkillMulitplePooller": {"pool": [{"template": f"skills/{name}"} for name in EFFECTS]}})
