"""The quests that come back: the repeat quests of the battle screen, and the daily, repeat and event missions."""
import table_files as keys
from quests.goals import goal
from stages import curves
from table_files import DIAMOND, ENCHANT_STONE, GOLD, numbered, tidy

# The same keys as in MissionSystem.
FIRST_DAILY_KEY, FIRST_REPEAT_KEY, FIRST_EVENT_KEY = 1, 100, 200

DAILY = [  # kind of goal, value, reward, count
    ("CompleteDailyQuest", 6, DIAMOND, 500),
    ("PlayGame", 10, DIAMOND, 150),
    ("PlayGame", 30, keys.TICKET_POUCH, 1),
    ("HuntMonster", 300, keys.TREASURE_TICKET, 2),
    ("HuntBoss", 15, keys.MAGIC_TICKET, 2),
    ("StageClearWithRepeat", 20, keys.ENCHANT_TICKET, 2),
    ("SummonWeapon", 15, keys.PET_TICKET, 1),
    ("SummonArmor", 15, keys.HOLY_TICKET, 1),
    ("CombineWeapon", 3, DIAMOND, 150),
    ("PlayAds", 1, DIAMOND, 200),
]
REPEAT = [
    ("HuntMonster", 1000, DIAMOND, 30),
    ("HuntBoss", 100, DIAMOND, 40),
    ("StageClearWithFirstCount", 10, DIAMOND, 100),
    ("SummonWeapon", 100, ENCHANT_STONE, 100),
    ("SummonArmor", 100, ENCHANT_STONE, 100),
    ("SummonAccessory", 100, keys.SMELTING_STONE, 30),
    ("EnhanceWeapon", 25, DIAMOND, 50),
    ("EnhanceArmor", 50, DIAMOND, 50),
    ("CombineArmor", 50, keys.SUPPLY_CRATE, 1),
    ("PlayAds", 5, DIAMOND, 200),
]
EVENT = [
    ("PlayGame", 5, keys.ROULETTE_COIN, 1),
    ("HuntMonster", 200, keys.BINGO_COIN, 1),
    ("StageClearWithRepeat", 15, keys.ROULETTE_COIN, 2),
    ("HuntBoss", 30, keys.BINGO_COIN, 2),
    ("SummonWeapon", 30, keys.ROULETTE_COIN, 3),
    ("PlayGame", 45, keys.BINGO_COIN, 3),
]

# The lowest level of each band of repeat quests, and the depth whose clears its rewards are measured in.
BANDS = [(1, 3), (10, 10), (20, 20), (35, 35), (50, 55), (70, 100), (90, 170), (110, 260), (140, 400), (180, 600)]
LAST_LEVEL = 9999


def missions():
    return [{"Key": key, "MissionType": classification, **goal(kind, value), "RewardGoodsItemID01": item,
             "RewardGoodsItemCount01": count}
            for classification, first_key, entries in [("Daily", FIRST_DAILY_KEY, DAILY),
                                                       ("Repeat", FIRST_REPEAT_KEY, REPEAT),
                                                       ("Event", FIRST_EVENT_KEY, EVENT)]
            for key, (kind, value, item, count) in enumerate(entries, first_key)]


def repeat_quests():
    """The fight alone meets every one of them, so the card never waits for something that the player cannot afford."""
    rows = []
    next_levels = [level for level, _ in BANDS[1:]] + [LAST_LEVEL + 1]
    for band, ((level, depth), next_level) in enumerate(zip(BANDS, next_levels)):
        curve, effort = curves.at(depth), 2 + min(band, 4)
        for kind, value, item, count in [("HuntMonster", 20 * effort, GOLD, tidy(effort * curve.gold / 2)),
                                         ("StageClearWithRepeat", 2 * effort, DIAMOND, 10 * effort),
                                         ("HuntBoss", 2 * effort, ENCHANT_STONE, tidy(2 * effort * curve.stones)),
                                         ("PlayGame", effort, DIAMOND, 10 * effort)]:
            rows.append({**goal(kind, value), "MinLevel": level, "MaxLevel": next_level - 1, "Rewards": {item: count}})
    return numbered(rows)
