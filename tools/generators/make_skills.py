"""Writes the skills, their steps and the bonus for their summed levels.

usage: make_skills.py OUT_DIR
"""
import sys

import table_files as keys
from table_files import GRADES, numbered, stat_line_text, tidy, write_table

MAX_LEVEL = 12  # Shown as six stars, yellow and then red.
STEPS = [(0, 1.0), (5, 1.25), (9, 1.6)]  # from this level on, this factor on an active skill's power
POWER_PER_LEVEL = 0.15  # share of the step's power
COOLDOWN_PER_LEVEL = 0.015  # share of the cooldown

# The price of the first level, and its growth a level in basis points. Shards and gold rise with the grade.
BOOKS, BOOK_GROWTH = 1, 15000
SHARDS, SHARD_GROWTH = 10, 16000
GOLD, GOLD_GROWTH = 500, 25000

BONUS_LEVELS, SKILL_LEVELS_PER_BONUS, BONUS = 20, 10, 500

NAME_TEXTS, ACTIVE_DESCRIPTION_TEXTS, BONUS_TEXT = 3420000, 120000, 3401001
STAGE_LOCK_TEXT, LEVEL_LOCK_TEXT = 3402001, 3402100
# The step whose fire tornado rains meteors.
METEOR_STEP = 3

# The descriptions of the first three skills name no number of hits, so those strike once. No range is shorter than the
# distance at which the hero fights a boss: a skill that stays out of range holds up the others.
ACTIVES = [  # picture and effect, stage that unlocks it, percent of attack a hit, hits, cooldown, range
    ("red_impact", 0, 200, 1, 6, 6),
    ("lightning_strike", 0, 260, 1, 9, 9),
    ("fire_bullets", 106, 320, 1, 8, 7),
    ("water_splash", 114, 130, 3, 9, 8),
    ("venom_slash", 122, 100, 4, 8, 6),
    ("incinerate", 135, 130, 5, 11, 8),
    ("bomb", 150, 380, 2, 12, 6),
    ("galaxy", 225, 180, 6, 14, 9),
    ("dark_orb", 301, 170, 7, 14, 6),
    ("electricity", 350, 150, 8, 12, 9),
    ("fire_tornado", 450, 200, 10, 18, 9),
    ("shield", 601, 240, 8, 15, 6),
]
PASSIVES = [  # picture, character level that unlocks it, stat, its number, basis points a level
    ("might", 5, "FinalDamageAdd", 20, 500),
    ("vitality", 10, "HPAdd", 19, 2000),
    ("iron_skin", 20, "DEFAdd", 21, 2000),
    ("keen_eye", 30, "CriDmg", 101, 3000),
    ("swiftness", 45, "ATKSpeed", 7, 500),
    ("fortune", 60, "GetGoldPer", 14, 800),
]

skills, steps = [], []


def add_skill(key, picture, description, kind, grade, lock, stat):
    lock_type, lock_value, lock_text = lock if lock[1] else ("None", 0, 0)
    skills.append({"Key": key, "Name": NAME_TEXTS + key, "Icon": f"skills/{picture}", "Des": description,
                   "SkillType": kind, "Grade": GRADES[grade], "LockType": lock_type, "LockValue": lock_value,
                   "LockName": lock_text, "MaxLv": MAX_LEVEL, "Stat_Type": stat, "Groupkey": key})


def add_step(step, level, value, value_per_level, effect="", reach=0, hits=0, cooldown=0):
    skill = skills[-1]
    rank = GRADES.index(skill["Grade"]) + 1
    row = {"Key": skill["Key"] * 10 + step, "Groupkey": skill["Key"], "SkillType": skill["SkillType"],
           "Grade": skill["Grade"], "MaxLv": MAX_LEVEL, "Stat_Type": skill["Stat_Type"], "SkillStep": step,
           "SkillStepLv": level, "SkillGradePrefab": effect, "SkillGradeProjectileCount": step if effect else 0,
           "AttackRange": reach, "Stat": value, "LevelUp_Stat": value_per_level, "HItCount": hits,
           "LevelUp_HItCount": 0, "CoolTime": cooldown, "LevelUp_CoolTime": round(cooldown * COOLDOWN_PER_LEVEL, 1)}
    prices = [(keys.SKILL_BOOK_BASE + skill["Key"], BOOKS, BOOK_GROWTH), (keys.MAGIC_SHARD, SHARDS * rank, SHARD_GROWTH),
              (keys.GOLD, GOLD * rank**2, GOLD_GROWTH)]
    for number, (item, count, growth) in enumerate(prices, 1):
        row |= {f"NeedItemID{number}": item, f"NeedItemCount{number}": count,
                f"ExponentValue_NeedItemCount{number}": growth}
    steps.append(row)


for place, (key, (name, stage, percent, hits, cooldown, reach)) in enumerate(zip(keys.ACTIVE_SKILLS, ACTIVES)):
    add_skill(key, name, ACTIVE_DESCRIPTION_TEXTS + place, "Active", place // 2, ("StageClear", stage, STAGE_LOCK_TEXT),
              "ATKSkill")
    for step, (level, factor) in enumerate(STEPS, 1):
        power = tidy(percent * 100 * factor)
        look = f"{name}_meteors" if name == "fire_tornado" and step == METEOR_STEP else name
        add_step(step, level, power, tidy(power * POWER_PER_LEVEL), f"skills/{look}", reach, hits, cooldown)

# A passive skill counts even while it is locked, so it is worth nothing at level 0.
for place, (key, (name, level, stat, number, per_level)) in enumerate(zip(keys.PASSIVE_SKILLS, PASSIVES)):
    add_skill(key, name, stat_line_text(number), "Passive", place, ("PlayerLevel", level, LEVEL_LOCK_TEXT), stat)
    add_step(1, 0, 0, per_level)

write_table(sys.argv[1], "SkillDataTable", skills)
write_table(sys.argv[1], "SkillGradePrefabDataTable", steps)
write_table(sys.argv[1], "SkillLevelBuffDataTable", numbered(
    {"GroupId": 1, "Type": 1, "Level": level, "BuffDec": BONUS_TEXT,
     "Needs_Level": SKILL_LEVELS_PER_BONUS * (level + 1), "Multiply_Stat": BONUS * level}
    for level in range(BONUS_LEVELS + 1)))
