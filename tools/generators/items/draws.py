"""The drawing levels and their pools. Both come from one table of odds, so what is shown is what is drawn."""
import table_files as keys
from items.boxes import TIER_WEIGHTS, chest_key, items_of_grade
from table_files import GRADES, numbered

# Draws that fill the level, grade of the reward chest, and the odds in percent from Magic to God. Normal has the rest.
LEVELS = [
    (30, "Magic", [18, 2, 0, 0, 0]),
    (90, "Magic", [24, 4, 0.2, 0, 0]),
    (200, "Rare", [29, 7, 0.5, 0, 0]),
    (400, "Rare", [33, 10, 1, 0.02, 0]),
    (800, "Rare", [36, 14, 2, 0.05, 0]),
    (1500, "Hero", [38, 18, 3, 0.1, 0.002]),
    (2500, "Hero", [38, 22, 4.5, 0.2, 0.005]),
    (4000, "Hero", [37, 26, 6, 0.35, 0.01]),
    (6000, "Hero", [35, 30, 8, 0.6, 0.02]),
    (10000, "Legend", [33, 33, 10, 1, 0.04]),
    (16000, "Legend", [31, 35, 13, 1.5, 0.07]),
    # A full bar at the top pays its reward with every further draw, so that reward is a modest one.
    (25000, "Rare", [28, 37, 16, 2.2, 0.12]),
]
POOLS = {"Weapon": "weapon", "Equipment": "armor", "Accessorie": "accessory", "Pet": "pet"}
WEIGHT_PER_PERCENT = 1000


def odds(level):
    above_normal = LEVELS[level - 1][2]
    return dict(zip(GRADES, [round(100 - sum(above_normal), 3), *above_normal]))


def level_rows():
    return [{"Key": level, "Exp": exp,
             "RewardItemID_Weapon": chest_key("weapon", grade), "RewardItemID_Armor": chest_key("armor", grade),
             "RewardItemID_Artifact": keys.DIAMOND_POUCH if level < len(LEVELS) else keys.SUPPLY_CRATE,
             "RewardItemID_Accessorie": chest_key("accessory", grade), "RewardItemID_Pet": chest_key("pet", grade),
             "Percents": {name: {"RealPercent": share, "DisplayPercent": f"{share:g}%"}
                          for name, share in odds(level).items()}}
            for level, (exp, grade, _) in enumerate(LEVELS, 1)]


def pool_rows():
    def entry(kind, level, weight, item=0, artifact=0):
        return {"DrawingID": kind, "Level": level, "ArtifactID": artifact, "ItemId": item, "Percent": weight}

    rows = []
    for level in range(1, len(LEVELS) + 1):
        for grade, share in odds(level).items():
            grade_weight = round(share * WEIGHT_PER_PERCENT)
            if grade_weight == 0:
                continue
            for kind, family in POOLS.items():
                rows += [entry(kind, level, grade_weight * weight, item=item) for item, weight in items_of_grade(family, grade)]
            # Artifacts too come two to a grade, from key 1 on, and are equally likely.
            first = len(TIER_WEIGHTS) * GRADES.index(grade) + 1
            rows += [entry("Artifact", level, grade_weight, artifact=key) for key in (first, first + 1)]
    return numbered(rows + [entry("Essence", 1, 1, item=stone) for stone in keys.ALTAR_STONES])
