"""The guide quests: two groups of seven days with five quests each, and five bonuses a group."""
import table_files as keys
from quests.goals import goal
from quests.main_chain import HERO, RARE, chest
from table_files import DIAMOND, ENCHANT_STONE, numbered

LEGEND = HERO + 1
DAYS = 7
# The usual title would read "1 days".
TITLES = {"Days": 2140304}

# A track is (the kind of goal, its value on each day, its reward, the count on day 1). Every day takes one quest from
# each track; a list of kinds is gone through day by day. Counts run from the first login, so the values rise.
BEGINNER = [
    (["Days"], [1, 2, 3, 4, 5, 6, 7], DIAMOND, 100),
    (["StageClearWithFirst"], [110, 150, 230, 310, 340, 420, 450], DIAMOND, 150),
    (["GrowLevel"], [15, 50, 70, 85, 100, 110, 120], ENCHANT_STONE, 100),
    (["SummonWeapon", "SummonArmor"], [45, 200, 500, 700, 1000, 1200, 1500], DIAMOND, 150),
    (["HuntMonster"], [300, 2000, 4000, 7000, 10000, 14000, 20000], keys.SUPPLY_CRATE, 1),
]
SPECIAL = [
    (["PlayGame"], [30, 90, 150, 210, 280, 350, 420], DIAMOND, 150),
    (["DungeonClearAtTreasure", "DungeonClearAtEnchant", "DungeonClearAtMagic", "DungeonClearAtPet",
      "DungeonClearAtHoly"], [3, 5, 6, 7, 8, 13, 14], keys.TICKET_POUCH, 1),
    (["GrowAttack", "GrowHp", "GrowDefense"], [100, 200, 250, 500, 500, 500, 1000], ENCHANT_STONE, 150),
    (["CombineWeapon", "CombineArmor", "CombineAccessory"], [10, 30, 20, 120, 160, 80, 300], DIAMOND, 150),
    (["HuntBoss"], [30, 100, 200, 300, 450, 600, 800], keys.SKILL_CHEST, 1),
]

# (first key, tracks, bonuses), with the keys of GuideQuestSystem.
GROUPS = [
    (1, BEGINNER, [(DIAMOND, 500), (chest("armor", RARE), 3), (DIAMOND, 1500), (chest("pet", HERO), 1),
                   (chest("armor", LEGEND), 1)]),
    (201, SPECIAL, [(keys.SKILL_CHEST, 3), (DIAMOND, 1000), (chest("accessory", HERO), 1), (DIAMOND, 3000),
                    (chest("pet", LEGEND), 1)]),
]


def quests():
    rows = []
    for group, (first_key, tracks, _) in enumerate(GROUPS, 1):
        for day in range(DAYS):
            for place, (kinds, values, item, count) in enumerate(tracks):
                kind = kinds[day % len(kinds)]
                columns = goal(kind, values[day], TITLES.get(kind))
                rows.append({"Key": first_key + day * len(tracks) + place, "Group": group, "GroupOrder": day + 1,
                             "Name": columns.pop("MissionName"), **columns,
                             "RewardItems": {item: count * (2 + day) // 2}})
    return rows


def bonuses():
    """Evenly spaced, as they stand along the bar; the last needs every quest."""
    return numbered({"Group": group, "CompletionValue": DAYS * len(tracks) * number // len(prizes),
                     "RewardItems": {item: count}}
                    for group, (_, tracks, prizes) in enumerate(GROUPS, 1)
                    for number, (item, count) in enumerate(prizes, 1))
