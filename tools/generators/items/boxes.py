"""The random boxes. A box's item key is also its key in the box table and the number of its list of contents."""
from typing import NamedTuple

import table_files as keys
from table_files import CHEST_BASE, FIRST_KEY, GRADES, numbered

FAMILIES = {"weapon": ["Weapon"], "armor": ["Armor", "Helmet", "Glove"], "accessory": ["Necklace", "Ring", "Earring"],
            "pet": ["Pet"]}
TIER_WEIGHTS = [7, 3]  # of the lesser and the better item of a grade
CHEST_GRADES = ["Magic", "Rare", "Hero", "Legend"]


class Box(NamedTuple):
    key: int
    icon: str
    grade: str
    contents: list  # (item key, count, weight)


def items_of_grade(family, grade):
    """The item keys of a family and grade, each with its weight."""
    return [(FIRST_KEY[kind] + 2 * GRADES.index(grade) + step, weight)
            for kind in FAMILIES[family] for step, weight in enumerate(TIER_WEIGHTS)]


def chest_key(family, grade):
    return CHEST_BASE[family] + GRADES.index(grade) + 1


BOXES = [
    *(Box(chest_key(family, grade), f"items/box_{family}@{grade.lower()}", grade,
          [(item, 1, weight) for item, weight in items_of_grade(family, grade)])
      for family in FAMILIES for grade in CHEST_GRADES),
    Box(keys.SKILL_CHEST, "items/box_skill@blue", "Rare",
        [(keys.SKILL_BOOK_BASE + skill, 1, 2 * len(skills) - place)
         for skills in [keys.ACTIVE_SKILLS, keys.PASSIVE_SKILLS] for place, skill in enumerate(skills)]),
    Box(keys.SUPPLY_CRATE, "items/box@green", "Magic",
        [(keys.ENCHANT_STONE, 60, 25), (keys.SMELTING_STONE, 15, 20), (keys.AWAKENING_SHARD, 10, 25),
         (keys.MAGIC_SHARD, 40, 20), (keys.ORIGIN_STONE, 10, 8), (keys.AWAKENING_CRYSTAL, 2, 2)]),
    Box(keys.TICKET_POUCH, "items/box@purple", "Rare",
        [(ticket, 1, 1) for ticket in [keys.TREASURE_TICKET, keys.ENCHANT_TICKET, keys.MAGIC_TICKET, keys.HOLY_TICKET,
                                       keys.PET_TICKET]]),
    Box(keys.DIAMOND_POUCH, "items/box_artifact@teal", "Hero",
        [(keys.DIAMOND, 200, 60), (keys.DIAMOND, 500, 35), (keys.DIAMOND, 2000, 5)]),
]


def box_rows():
    return [{"Key": box.key, "RandomBoxListID": box.key} for box in BOXES]


def content_rows():
    return numbered({"DrawingID": box.key, "ItemID": item, "ItemCount": count, "Percent": weight}
                    for box in BOXES for item, count, weight in box.contents)
