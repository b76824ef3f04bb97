"""The random options of items and essences, and the bonuses for the summed levels of a kind of item."""
from table_files import GRADES, numbered, stat_line_text

OPTION_STATS = [  # stat, its number, basis points at the lowest grade
    ("ATKAdd", 9, 500), ("HPAdd", 19, 400), ("DEFAdd", 21, 400), ("ATKAddBoss", 10, 100), ("ATKSkill", 11, 200),
    ("CriDmg", 101, 500), ("GetGoldPer", 14, 100), ("GetEXPPer", 15, 100),
]
OPTION_GRADES = [(1, 400), (2, 280), (3, 180), (5, 90), (8, 40), (12, 10)]  # factor on the stat, weight

COLLECTION_LEVELS = 20
COLLECTION_BONUS = 500  # basis points a level
COLLECTION_TEXT = 3401000
# The summed item levels that leave the first and the last but one bonus level behind.
COLLECTION_SPANS = {"Weapon": (10, 900), "Armor": (30, 2700), "Necklace": (3, 140), "Ring": (3, 140),
                    "Earring": (3, 140), "Pet": (3, 140)}


def option_rows():
    return numbered({"OptionDrawingID": 1, "Name": stat_line_text(number), "Grade": grade, "StatType": stat,
                     "LevelUpStat": value * factor, "Percent": weight}
                    for stat, number, value in OPTION_STATS for grade, (factor, weight) in zip(GRADES, OPTION_GRADES))


def collection_rows():
    def threshold(level, first, last):
        if level == COLLECTION_LEVELS:
            return 0  # The top level is never left.
        return round(first * (level + 1) + (last - first * COLLECTION_LEVELS) * (level / (COLLECTION_LEVELS - 1)) ** 2)

    return numbered({"GroupId": group, "Type": kind, "Level": level, "BuffDec": COLLECTION_TEXT,
                     "Needs_Level": threshold(level, *span), "Multiply_Stat": COLLECTION_BONUS * level}
                    for group, (kind, span) in enumerate(COLLECTION_SPANS.items(), 1)
                    for level in range(COLLECTION_LEVELS + 1))
