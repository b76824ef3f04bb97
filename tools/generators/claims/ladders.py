"""The passes and the stage milestones: long ladders of goals whose rewards grow along the way."""
import table_files as keys
from quests.goals import goal
from quests.main_chain import HERO, RARE, STAGES_PER_CHAPTER, chest
from table_files import DIAMOND, ENCHANT_STONE, numbered

LEGEND = HERO + 1
FAMILIES = list(keys.CHEST_BASE)

# The shop sells the premium pass of the n-th kind as the product PASS_PRODUCTS + 10 n + group, at these prices.
PASS_PRODUCTS = 120000
PRICES_USD = [5, 10, 20, 30, 50]
WON_PER_USD, WON_PER_MILEAGE = 1100, 100


def stage_key(depth):
    chapter, number = divmod(depth - 1, STAGES_PER_CHAPTER)
    return (chapter + 1) * 100 + number + 1


def groups(ends, steps):
    """Splits the way up to each of the ends into so many even steps."""
    return [[start + (end - start) * step // steps for step in range(1, steps + 1)]
            for start, end in zip([0] + ends, ends)]


DUNGEON_LEVELS = groups([12, 24, 36, 48, 60], 12)

# (type, kind of goal, the goals of each group, what every second step pays, the family of its chests)
PASSES = [
    ("LevelUp", "GrowLevel", groups([60, 120, 180, 240, 300], 12), (ENCHANT_STONE, 50), "weapon"),
    ("Stage", "StageClearWithFirst",
     [[stage_key(depth) for depth in group] for group in groups([100, 200, 400, 700, 1000], 20)],
     (keys.SUPPLY_CRATE, 1), "armor"),
    ("DungeonTreasure", "DungeonClearAtTreasure", DUNGEON_LEVELS, (keys.TREASURE_TICKET, 1), "accessory"),
    ("DungeonEnchant", "DungeonClearAtEnchant", DUNGEON_LEVELS, (keys.ENCHANT_TICKET, 1), "pet"),
]


def step_rewards(group, number, is_last, goods, family):
    """The free and the premium reward."""
    if is_last:
        grade = RARE if group == 1 else HERO
        return (chest(family, grade), 1), (chest(family, grade + 1), group)
    item, count = (DIAMOND, 50) if number % 2 else goods
    return (item, count * group), (item, count * PRICES_USD[group - 1] * (2 if item == DIAMOND else 1))


def passes():
    rows = []
    for kind_number, (pass_type, kind, ladder, goods, family) in enumerate(PASSES, 1):
        for group, values in enumerate(ladder, 1):
            won = PRICES_USD[group - 1] * WON_PER_USD
            for number, value in enumerate(values, 1):
                free, paid = step_rewards(group, number, number == len(values), goods, family)
                rows.append({"Type": pass_type, "Group": group, "ShopId": PASS_PRODUCTS + 10 * kind_number + group,
                             "PriceKrw": won, "PriceUsd": PRICES_USD[group - 1],
                             "RewardMileage": won // WON_PER_MILEAGE, "No": number, **goal(kind, value),
                             "RewardForFree": free, "RewardForPaid": paid})
    return numbered(rows)


def milestones():
    """Every tenth stage of the first chapter, the middle and end of the next nine, then each chapter's end."""
    rows = []
    for depth in [*range(10, 50, 10), *range(50, 500, 25), *range(500, 1001, 50)]:
        chapter, number = divmod(stage_key(depth), 100)
        if number == STAGES_PER_CHAPTER and chapter < 20:
            grade = RARE if chapter < 3 else HERO if chapter < 10 else LEGEND
            item, count = chest(FAMILIES[(chapter - 1) % len(FAMILIES)], grade), 1
        else:
            item, count = DIAMOND, 100 + 8 * depth // 50 * 50
        columns = goal("StageClearWithFirst", stage_key(depth))
        title = columns.pop("MissionName")
        rows.append({"Chapter": chapter, "StageNo": number, "NameMissionMin": title, "NameMissionMax": title,
                     **columns, "RewardGoodsItemID01": item, "RewardGoodsItemCount01": count})
    return numbered(rows)
