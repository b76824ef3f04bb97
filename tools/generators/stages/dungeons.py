"""The five timed dungeons and the advancement bosses. A level is as hard as the stage of its depth."""
from typing import Callable, NamedTuple

import bestiary
import table_files as keys
from stages import curves, monsters
from table_files import tidy

LEVELS, LAST_DEPTH, FIRST_STEP = 60, 1000, 11  # The steps between levels widen evenly from FIRST_STEP on.
MUSIC = 2
SWEEP_SHARE = 0.6  # of the first clear's materials
FIRST_CLEAR_DIAMONDS = 100
GOLD_KILLS = 20

NAME_TEXTS, GUIDE_TEXTS = 3450000, 3451000  # + the kind's number


class Kind(NamedTuple):
    number: int  # in EDungeonType; the keys are number x 100000 + level
    first_depth: int  # a little below the stage that unlocks it
    counts: tuple
    waves: int
    seconds: int
    health: float  # of an ordinary monster, as a factor on the stage's
    attack: float
    loot: Callable  # from the curve at the level's depth, and the level


# Holy and Pet compare their kills with the number of waves, which must therefore count every monster and the boss.
KINDS = {
    "Enchant": Kind(1, 9, (10, 10), 1, 45, 3, 0.5, lambda curve, level: {
        keys.ENCHANT_STONE: 40 * curve.stones, keys.SMELTING_STONE: 20 + 10 * level}),
    "Treasure": Kind(2, 5, (6, 4), 1, 30, 2.5, 0.4, lambda curve, level: {keys.GOLD: 4 * curve.gold}),
    "Magic": Kind(4, 13, (8, 8), 3, 60, 1.1, 0.7, lambda curve, level: {
        keys.MAGIC_SHARD: 15 * curve.stones, keys.SKILL_CHEST: 3 + level, keys.AWAKENING_SHARD: 10 + 8 * level}),
    "Holy": Kind(5, 31, (6, 6), 13, 45, 1.1, 0.7, lambda curve, level: {
        keys.HOLY_EMBER: 100 + 30 * level, keys.HOLY_CHISEL: 20 + 10 * level, keys.AWAKENING_CRYSTAL: 4 + 2 * level}),
    "Pet": Kind(7, 26, (7, 5), 13, 45, 1.1, 0.7, lambda curve, level: {
        keys.ORIGIN_STONE: 20 + 15 * level, keys.CHEST_BASE["pet"] + 2 + min(level // 15, 2): 2}),
}

ADVANCEMENT_NUMBER, ADVANCEMENT_KEYS = 100, 10_000_000
ADVANCEMENT_DEPTHS = [15, 30, 50, 80, 120, 170, 230, 300, 400, 530, 680, 850]  # the stages that unlock the steps
ADVANCEMENT_SECONDS, ADVANCEMENT_HEALTH, ADVANCEMENT_ATTACK, ADVANCEMENT_DIAMONDS = 60, 13, 3.5, 500
STEPS_PER_TIER = 3


def depth_of(kind, level):
    steps, all_steps = level - 1, LEVELS - 1
    widening = (LAST_DEPTH - kind.first_depth - FIRST_STEP * all_steps) / all_steps**2
    return round(kind.first_depth + FIRST_STEP * steps + widening * steps**2)


def rows():
    dungeons, rewards, mobs = [], [], []

    def add(key, name, kind, level, depth, boss, clear_count, loot, sweep):
        place = bestiary.DUNGEONS[name]
        head = {"Key": key, "Type": name, "Chapter": level}
        dungeons.append(head | {"DungeonName": NAME_TEXTS + kind.number, "DungeonGuide": GUIDE_TEXTS + kind.number}
                        | monsters.fight(key, place.terrain, MUSIC, kind.counts, kind.waves, kind.seconds)
                        | {"ClearCount": clear_count} | monsters.advice(depth) | {"Cleared": False})
        rewards.append(head | {"StageNo": level, "StageRewardType": 1, "RewardItems": loot, "SweepStageRewardType": 1,
                               "SweepRewardItems": sweep})
        mobs.extend(monsters.monster(key * 10 + 1 + step, model, depth, kind.health, kind.attack)
                    for step, model in enumerate(place.monsters))
        mobs.append(monsters.monster(key * 10 + 3, boss[0], depth, *boss[1:]))

    for name, kind in KINDS.items():
        boss = (bestiary.DUNGEONS[name].boss, monsters.BOSS_HEALTH * kind.health, monsters.BOSS_ATTACK * kind.attack)
        clear_count = {"Treasure": GOLD_KILLS, "Enchant": sum(kind.counts)}.get(name, kind.waves)
        for level in range(1, LEVELS + 1):
            depth = depth_of(kind, level)
            loot = kind.loot(curves.at(depth), level)
            add(kind.number * 100_000 + level, name, kind, level, depth, boss, clear_count,
                {item: tidy(count) for item, count in loot.items()} | {keys.DIAMOND: FIRST_CLEAR_DIAMONDS},
                {item: tidy(count * SWEEP_SHARE) for item, count in loot.items()})

    duel = Kind(ADVANCEMENT_NUMBER, 0, (0, 0), 1, ADVANCEMENT_SECONDS, 1, 1, None)
    for place, depth in enumerate(ADVANCEMENT_DEPTHS):
        tier, step = divmod(place, STEPS_PER_TIER)
        boss = (bestiary.ADVANCEMENT_BOSSES[tier], ADVANCEMENT_HEALTH, ADVANCEMENT_ATTACK)
        add(ADVANCEMENT_KEYS + tier * 10 + step + 1, "Upgrade", duel, place + 1, depth, boss, 1,
            {keys.DIAMOND: ADVANCEMENT_DIAMONDS * (place + 1)}, {})
    return dungeons, rewards, mobs
