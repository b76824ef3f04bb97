"""Turns a model and a depth into a monster row, and into the columns that stages and dungeons share."""
import math

import bestiary
from stages import curves
from table_files import tidy

NAME_TEXTS = 3430000  # + place in the bestiary

# Factors on health and attack, milliseconds between attacks, walking speed in thousandths.
NIMBLE, COMMON, STURDY, BOSS = (0.95, 0.8, 1600, 3600), (1, 1, 2000, 2800), (1.05, 1.3, 2600, 2200), (1, 1, 2400, 2600)
BUILDS = {"bat": NIMBLE, "wolf": NIMBLE, "imp": NIMBLE, "spider": NIMBLE, "golem": STURDY, "yeti": STURDY,
          "mushroom": STURDY}
BOSS_HEALTH, BOSS_ATTACK = 10, 3
HIT = 100  # against the hero's evasion of 2

LARGEST_BASE_HEALTH = 1_000_000  # Beyond it the exponent carries the rest: the column has only 32 bits.


def monster(key, model, depth, health=1, attack=1):
    curve = curves.at(depth)
    health_factor, attack_factor, cooldown, speed = BOSS if model.figure in bestiary.BOSSES else BUILDS.get(model.figure, COMMON)
    total = curve.health * health_factor * health
    exponent = max(10000, math.ceil(10000 * (total / LARGEST_BASE_HEALTH) ** (1 / depth)))
    needed_penetration, needed_hit = advice(depth).values()
    return {"Key": key, "MonsterName": NAME_TEXTS + (bestiary.MONSTERS + bestiary.BOSSES).index(model.figure),
            "MonsterLevel": depth, "ResourceId": model.address, "ATK": max(1, tidy(curve.attack * attack_factor * attack)),
            "HP": max(1, round(total / (exponent / 10000) ** depth)), "ExponentValue_HP": exponent,
            "DEF": int(needed_penetration / (1 - curves.FREE_PENETRATION)), "Penetration": tidy(curve.penetration),
            "Hit": HIT, "Miss": int(needed_hit * curves.FREE_HIT / (1 - curves.FREE_HIT)), "ATKSpeed": 1000,
            "ATKCooltime": cooldown, "MoveSpeed": speed}


def advice(depth):
    """The Penetration and Hit columns. A hero without any penetration counts as having none, not 1."""
    curve = curves.at(depth)
    penetration = tidy(curve.needed_penetration)
    return {"Penetration": penetration if penetration > 1 else 0, "Hit": tidy(curve.needed_hit)}


def fight(key, terrain, music, counts, waves, seconds):
    """The columns from TurrainName to ClearTime. A fight's monsters have its key x 10 + 1, 2 and 3 (the boss)."""
    return {"TurrainName": f"terrains/{terrain}", "BoundaryName": f"boundaries/{terrain}", "BGM": music,
            "MobID01": key * 10 + 1, "MobCount01": counts[0], "MobID02": key * 10 + 2, "MobCount02": counts[1],
            "WaveCount": waves, "BossMobID": key * 10 + 3, "ClearTime": seconds}
