"""The chain of main quests. The first chapter is laid out by hand, as it teaches the game: each system gets a quest
that unlocks it, pays something to try it with, and asks for its use. From there on the quests follow the curves.
"""
import itertools
from typing import NamedTuple

import table_files as keys
from quests.goals import goal
from stages import curves, dungeons
from table_files import DIAMOND, ENCHANT_STONE, GOLD, tidy

STAGES_PER_CHAPTER = 50
END_OF_CHAIN = -1

# The same keys as lf::guides.
TRAIN_ATTACK, TRAIN_HEALTH, TRAIN_DEFENSE, EQUIP_WEAPON, SUMMON_WEAPON, SUMMON_ARMOR, EQUIP_ARMOR = 1, 2, 3, 7, 8, 9, 10

# Titles that say what a stage unlocks.
(SUMMONING, SKILL, DUNGEON, ADVANCEMENT, ACCESSORIES, PETS, ALTARS, SLATES, ESSENCES, MORE_TRAINING,
 DECK) = range(2080301, 2080312)

# Titles that remind a new player to put on what the first summons brought.
BEST_WEAPON, BEST_ARMOR = 2173001, 2173002

MAGIC, RARE, HERO = 2, 3, 4


class Quest(NamedTuple):
    kind: str
    value: int
    item: int
    count: int
    title: int = 0
    guide: int = 0


def chest(family, grade):
    return keys.CHEST_BASE[family] + grade


def stage(depth, item, count, title=0):
    chapter, number = divmod(depth - 1, STAGES_PER_CHAPTER)
    return Quest("StageClearWithFirst", (chapter + 1) * 100 + number + 1, item, count, title)


# A new player has 200 gold, and each of the first quests pays for the next. So does a quest before one that asks for a
# summon or a combine: only what is done after a quest begins counts, and the player may have spent all he had. The
# weapons on the way keep a player who has no luck with his draws within reach of one who has.
FIRST_CHAPTER = [
    Quest("GrowAttack", 3, GOLD, 100, guide=TRAIN_ATTACK),
    Quest("GrowHp", 3, GOLD, 100, guide=TRAIN_HEALTH),
    Quest("GrowDefense", 3, keys.FIRST_KEY["Weapon"], 1, guide=TRAIN_DEFENSE),
    Quest("EquipAnyWeapon", 1, keys.FIRST_KEY["Armor"], 1, guide=EQUIP_WEAPON),
    Quest("EquipAnyArmor", 1, GOLD, 200, guide=EQUIP_ARMOR),
    stage(2, DIAMOND, 300, SUMMONING),
    Quest("SummonWeapon", 15, DIAMOND, 300, guide=SUMMON_WEAPON),
    Quest("SummonArmor", 15, GOLD, 300, guide=SUMMON_ARMOR),
    Quest("GrowLevel", 3, GOLD, 300),
    Quest("GrowAttack", 10, ENCHANT_STONE, 50),
    Quest("EnhanceWeapon", 3, ENCHANT_STONE, 50, BEST_WEAPON),
    Quest("EnhanceArmor", 3, GOLD, 400, BEST_ARMOR),
    stage(5, GOLD, 500, MORE_TRAINING),
    Quest("GrowHp", 10, DIAMOND, 50),
    stage(6, keys.SKILL_CHEST, 1, SKILL),
    Quest("EquipAnySkill", 1, DIAMOND, 100, DECK),
    Quest("HuntMonster", 20, GOLD, 600),
    Quest("GrowDefense", 10, DIAMOND, 50),
    stage(8, DIAMOND, 100, DUNGEON),
    Quest("DungeonClearAtTreasure", 1, keys.TREASURE_TICKET, 1),
    Quest("GrowAttack", 20, DIAMOND, 300),
    Quest("SummonWeapon", 15, keys.FIRST_KEY["Weapon"], 10),
    Quest("CombineWeapon", 2, DIAMOND, 100),
    stage(10, chest("weapon", RARE), 1),
    Quest("GrowLevel", 10, GOLD, 1500),
    stage(12, DIAMOND, 100, DUNGEON),
    Quest("DungeonClearAtEnchant", 1, keys.ENCHANT_TICKET, 1),
    Quest("EnhanceWeapon", 5, DIAMOND, 100),
    Quest("GrowHp", 20, GOLD, 1500),
    stage(14, keys.SKILL_CHEST, 2, SKILL),
    Quest("EquipAnySkill", 1, DIAMOND, 100, DECK),
    stage(15, keys.FIRST_KEY["Weapon"] + 5, 1, ADVANCEMENT),
    Quest("GrowDefense", 20, DIAMOND, 50),
    stage(16, DIAMOND, 100, DUNGEON),
    Quest("DungeonClearAtMagic", 1, keys.MAGIC_TICKET, 1),
    Quest("GrowAttack", 35, DIAMOND, 300),
    Quest("SummonArmor", 15, keys.FIRST_KEY["Armor"], 10),
    Quest("CombineArmor", 2, ENCHANT_STONE, 100),
    Quest("EnhanceArmor", 5, DIAMOND, 50),
    Quest("DungeonClearAtTreasure", 2, DIAMOND, 50),
    Quest("GrowLevel", 18, GOLD, 3000),
    stage(20, DIAMOND, 500, ACCESSORIES),
    Quest("SummonAccessory", 10, chest("accessory", MAGIC), 3),
    Quest("GrowHp", 35, DIAMOND, 50),
    stage(22, keys.SKILL_CHEST, 2, SKILL),
    Quest("EquipAnySkill", 1, DIAMOND, 100, DECK),
    Quest("DungeonClearAtEnchant", 2, DIAMOND, 50),
    Quest("GrowAttack", 50, GOLD, 5000),
    stage(25, chest("pet", MAGIC), 2, PETS),
    Quest("HuntBoss", 3, DIAMOND, 450),
    Quest("GrowDefense", 35, ENCHANT_STONE, 150),
    Quest("DungeonClearAtMagic", 2, keys.MAGIC_SHARD, 100),
    Quest("GrowLevel", 26, chest("armor", RARE), 1),
    stage(30, chest("weapon", HERO), 1, DUNGEON),
    Quest("DungeonClearAtPet", 1, keys.PET_TICKET, 1),
    Quest("DungeonClearAtTreasure", 3, DIAMOND, 300),
    Quest("SummonAccessory", 10, keys.SUPPLY_CRATE, 1),
    Quest("GrowAttack", 70, DIAMOND, 100),
    stage(35, keys.ALTAR_STONES[0], 5, ALTARS),
    Quest("DungeonClearAtHoly", 1, keys.HOLY_TICKET, 1),
    Quest("GrowHp", 60, DIAMOND, 100),
    Quest("DungeonClearAtEnchant", 3, ENCHANT_STONE, 200),
    stage(40, keys.HOLY_CHISEL, 50, SLATES),
    Quest("GrowLevel", 36, DIAMOND, 300),
    Quest("SummonAccessory", 10, keys.FIRST_KEY["Necklace"], 12),
    Quest("CombineAccessory", 2, DIAMOND, 100),
    stage(45, keys.AWAKENING_CRYSTAL, 5, ESSENCES),
    Quest("DungeonClearAtPet", 2, chest("pet", RARE), 1),
    Quest("GrowAttack", 100, DIAMOND, 100),
    stage(50, keys.FIRST_KEY["Weapon"] + 7, 1, ADVANCEMENT),
]

# After the first chapter every leg of the road is two tasks and a stage.
LEGS = [*range(55, 100, 5), *range(100, 400, 10), *range(400, 1001, 25)]
TASKS = ["GrowAttack", "Treasure", "SummonWeapon", "GrowHp", "Enchant", "GrowLevel", "Magic", "SummonArmor",
         "GrowDefense", "Pet", "HuntMonster", "Holy", "SummonAccessory", "HuntBoss"]
LEG_REWARDS = [(keys.SKILL_CHEST, 3), (keys.TICKET_POUCH, 1), (keys.SUPPLY_CRATE, 2), (keys.DIAMOND_POUCH, 1)]
COUNTS = {"SummonWeapon": 15, "SummonArmor": 15, "SummonAccessory": 10, "HuntMonster": 100, "HuntBoss": 5}
TASK_DIAMONDS, CLEARS_OF_GOLD, CLEARS_OF_STONES = 150, 3, 10

# The prices of the Growth and Config tables. A task asks for what one clear of each stage so far has paid for, so it
# never holds back a player who is strong enough for the stages.
TRAINING_PRICE, TRAINING_EXPONENT = 4, 1.2
TRAINING_SHARES = {"GrowAttack": 0.3, "GrowHp": 0.15, "GrowDefense": 0.1}
FIRST_LEVEL_EXP, LEVEL_GROWTH, LAST_LEVEL = 50, 1.08, 300


def earned(depth, column):
    return sum(getattr(curves.at(cleared), column) for cleared in range(1, depth + 1))


def training_level(gold):
    power = TRAINING_EXPONENT + 1
    return round((gold * power / TRAINING_PRICE) ** (1 / power) / 10) * 10


def hero_level(exp):
    costs = itertools.accumulate(FIRST_LEVEL_EXP * LEVEL_GROWTH**level for level in range(1, LAST_LEVEL))
    return 1 + sum(cost <= exp for cost in costs)


def task(name, depth):
    """A task for a player whose best stage lies at this depth."""
    curve = curves.at(depth)
    if name in dungeons.KINDS:
        levels = range(1, dungeons.LEVELS + 1)
        level = max(level for level in levels if dungeons.depth_of(dungeons.KINDS[name], level) <= 0.9 * depth)
        return Quest("DungeonClearAt" + name, level, DIAMOND, TASK_DIAMONDS)
    if name in TRAINING_SHARES:
        return Quest(name, training_level(TRAINING_SHARES[name] * earned(depth, "gold")), DIAMOND, TASK_DIAMONDS)
    if name == "GrowLevel":
        return Quest(name, hero_level(earned(depth, "exp")), DIAMOND, TASK_DIAMONDS)
    if name.startswith("Summon"):
        return Quest(name, COUNTS[name], ENCHANT_STONE, tidy(CLEARS_OF_STONES * curve.stones))
    return Quest(name, COUNTS[name], GOLD, tidy(min(CLEARS_OF_GOLD * curve.gold, 2e9)))


def later_chapters():
    tasks, rewards = itertools.cycle(TASKS), itertools.cycle(LEG_REWARDS)
    families = itertools.cycle(["armor", "accessory", "pet", "weapon"])
    for start, end in itertools.pairwise([STAGES_PER_CHAPTER, *LEGS]):
        yield task(next(tasks), start)
        yield task(next(tasks), start)
        reward = (chest(next(families), HERO), 1) if end % STAGES_PER_CHAPTER == 0 else next(rewards)
        yield stage(end, *reward, ADVANCEMENT if end in dungeons.ADVANCEMENT_DEPTHS else 0)


def rows():
    chain = [*FIRST_CHAPTER, *later_chapters()]
    return [{"Key": key, **goal(quest.kind, quest.value, quest.title), "GuideOn": quest.guide != 0,
             "GuideKey": quest.guide, "NextID": key + 1 if key < len(chain) else END_OF_CHAIN,
             "RewardItem": quest.item, "RewardCount": quest.count}
            for key, quest in enumerate(chain, 1)]
