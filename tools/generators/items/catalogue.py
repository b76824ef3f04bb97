"""The item table: gear, accessories, pets, boxes, skill books, currencies and materials."""
import table_files as keys
from items import boxes
from table_files import FIRST_KEY, GRADES, PER_MILLION, TIERS, tidy

NAME_TEXTS, DESCRIPTION_TEXTS = 3000000, 3200000  # + item key
GEAR_DESCRIPTION_TEXTS = 3400000  # + tier: all kinds of one tier form a set with one story

# Per kind and stat: the value at tier 0, and the factor from one tier to the next. Plain attack rises slowly, so that
# training, which adds to it, always counts.
STATS = {
    "Weapon": {"ATK": (10, 1.55), "ATKAdd": (1000, 1.88)},
    "Armor": {"HP": (100, 1.9), "HPAdd": (500, 1.5)},
    "Helmet": {"DEF": (5, 1.9), "DEFAdd": (500, 1.5)},
    "Glove": {"ATK": (4, 1.55), "Penetration": (4, 1.9), "Hit": (4, 1.9)},
    "Necklace": {"ATKAddAccessorie": (300, 1.6)},
    "Ring": {"ATKAddAccessorie": (100, 1.6), "DEFAddAccessorie": (300, 1.4)},
    "Earring": {"ATKAddAccessorie": (100, 1.6), "HPAddAccessorie": (300, 1.4)},
    "Pet": {"ATKAddPet": (400, 1.6), "DEFAddPet": (200, 1.4)},
}

# Gear is enchanted with stones; each level adds a share of its base stats.
GEAR_KINDS = ["Weapon", "Armor", "Helmet", "Glove"]
GEAR_LEVEL_SHARE = 0.05
PLAIN_GEAR_MAX_LEVEL, GEAR_MAX_LEVEL = 30, 100
ENCHANT_PRICE, ENCHANT_PRICE_PER_TIER, ENCHANT_GROWTH = 2, 1.45, 10600
GEAR_GATES = [10, 25, 50, 75, 99]  # The last gate is paid at every level above it, so it stands just below the top.

# Accessories and pets are raised with copies of themselves, and in their second half with origin stones too.
CHARM_LEVEL_SHARE = 0.25
CHARM_MAX_LEVEL = 12
COPY_GROWTH, ORIGIN_PRICE, ORIGIN_GROWTH = 12500, 3, 13000
CHARM_GATES = [2, 4, 6, 8, 11]

FIRST_GRADE_WITH_OPTIONS = GRADES.index("Rare")
REROLL_PRICE = 5  # times the grade's number
OPTION_SET_BONUS = 500  # basis points of final damage, times the grade's number
COMBINE_COPIES = 5
COMBINE_CHANCES = [1, 1, 1, 0.8, 0.6, 0.5]  # by grade

PETS = "firefly chick bunny cat frog fox owl turtle penguin wisp drake phoenix".split()

GOODS = [  # key, type, picture, grade
    (keys.GOLD, "Gold", "gold", "Normal"),
    (keys.DIAMOND, "Diamond", "diamond", "Rare"),
    (keys.MILEAGE, "Mileage", "mileage", "Hero"),
    (keys.ADS, "Ads", "ad", "Normal"),
    (keys.FREE_COIN, "FreeCoin", "free_coin", "Magic"),
    (keys.ENCHANT_STONE, "EnchantStone", "enchant_stone", "Magic"),
    (keys.SMELTING_STONE, "SmeltingStone", "smelting_stone", "Rare"),
    (keys.MAGIC_SHARD, "MagicShard", "magic_shard", "Magic"),
    (keys.ORIGIN_STONE, "OriginStone", "origin_stone", "Hero"),
    (keys.AWAKENING_SHARD, "EmergencyPiece", "awaken_piece", "Rare"),
    (keys.AWAKENING_CRYSTAL, "EmergencyCrystal", "awaken_crystal", "Legend"),
    (keys.HOLY_CHISEL, "HolyChisel", "holy_chisel", "Hero"),
    (keys.HOLY_EMBER, "HolyGhostPiece", "holy_piece", "Hero"),
    *((key, f"AltarStone{kind}", f"altar_stone_{kind.lower()}", "Rare")
      for key, kind in zip(keys.ALTAR_STONES, ["Attack", "Life", "Critical", "Gold", "Exp"])),
    (keys.ENCHANT_TICKET, "EnchantDungeonPermit", "ticket_enchant", "Rare"),
    (keys.TREASURE_TICKET, "DungeonPermitTreasure", "ticket_gold", "Rare"),
    (keys.MAGIC_TICKET, "DungeonPermitMagic", "ticket_magic", "Rare"),
    (keys.HOLY_TICKET, "DungeonPermitHoly", "ticket_holy", "Rare"),
    (keys.PET_TICKET, "DungeonPermitPet", "ticket_pet", "Rare"),
    (keys.ROULETTE_COIN, "RulletCoin", "roulette_coin", "Hero"),
    (keys.BINGO_COIN, "BingoCoin", "bingo_coin", "Hero"),
    (keys.EXP, "Exp", "exp", "Normal"),
]

LEVEL_COLUMNS = {
    "ATK": "LevelUp_Stat_ATK", "ATKAdd": "LevelUp_Stat_ATKAdd", "Penetration": "LevelUp_Penetration",
    "Hit": "LevelUp_Hit", "HP": "LevelUp_HP", "HPAdd": "LevelUp_HPAdd", "DEF": "LevelUp_DEF",
    "DEFAdd": "LevelUp_DEFAdd", "ATKAddAccessorie": "LevelUp_ATKAccessorie",
    "HPAddAccessorie": "LevelUp_HPAddAccessorie", "DEFAddAccessorie": "LevelUp_DEFAddAccessorie",
    "ATKAddPet": "LevelUp_ATKAddPet", "DEFAddPet": "LevelUp_DEFAddPet",
}


def gate(level, prices):
    return {"UnLockLevel": level, "UnlockItems": [{"ItemID": item, "ItemCount": count} for item, count in prices]}


def gates(levels, tier):
    """The first gates take awakening shards, the last two crystals as well."""
    rows = []
    for step, level in enumerate(levels):
        weight = 1.35 ** (tier - 2 * FIRST_GRADE_WITH_OPTIONS) * 2.5**step
        rare = (keys.SMELTING_STONE, tidy(3 * weight)) if step < 3 else (keys.AWAKENING_CRYSTAL, tidy(weight / 3))
        rows.append(gate(level, [(keys.GOLD, tidy(5000 * weight**2)), (keys.AWAKENING_SHARD, tidy(5 * weight)), rare]))
    return rows


def plain_item(key, item_type, icon, grade):
    row = {"Key": key, "Name": NAME_TEXTS + key, "Dec": DESCRIPTION_TEXTS + key, "Icon": icon, "ResourceId": "",
           "Type": item_type, "RandomBoxID": 0, "Grade": grade, "Quality": 0, "MaxLv": 0}
    for price in ["EnchantStone", "Piece", "OriginPiece"]:
        row |= {f"Base_{price}": 0, f"ExponentValue_{price}": 10000}
    for stat, per_level in LEVEL_COLUMNS.items():
        row |= {stat: 0, per_level: 0}
    return row | {"OptionHave": False, "OptionHaveStat_Type": "None", "OptionHave_Stat": 0, "OptionHave_Cnt": 0,
                  "Combine_Cnt": COMBINE_COPIES, "Combine_Per": 0, "LevelUpLocks": [gate(0, [(0, 0)] * 3)]}


def equipment(kind, tier):
    grade, is_second = divmod(tier, 2)
    is_gear, has_options = kind in GEAR_KINDS, grade >= FIRST_GRADE_WITH_OPTIONS
    row = plain_item(FIRST_KEY[kind] + tier, kind, f"gear/{kind.lower()}_{grade + 1}" + "@alt" * is_second, GRADES[grade])
    row |= {"Quality": 1 if is_second else 2, "Combine_Per": round(COMBINE_CHANCES[grade] * PER_MILLION)}
    if kind == "Pet":
        row |= {"Icon": f"figures/pet_{PETS[tier]}", "ResourceId": f"pets/{PETS[tier]}"}
    else:
        row["Dec"] = GEAR_DESCRIPTION_TEXTS + tier

    for stat, (first, factor) in STATS[kind].items():
        row[stat] = tidy(first * factor**tier)
        row[LEVEL_COLUMNS[stat]] = max(1, tidy(row[stat] * (GEAR_LEVEL_SHARE if is_gear else CHARM_LEVEL_SHARE)))

    if is_gear:
        row |= {"MaxLv": GEAR_MAX_LEVEL if has_options else PLAIN_GEAR_MAX_LEVEL,
                "Base_EnchantStone": tidy(ENCHANT_PRICE * ENCHANT_PRICE_PER_TIER**tier),
                "ExponentValue_EnchantStone": ENCHANT_GROWTH}
    else:
        row |= {"MaxLv": CHARM_MAX_LEVEL, "Base_Piece": 1, "ExponentValue_Piece": COPY_GROWTH,
                "Base_OriginPiece": ORIGIN_PRICE * (tier + 1), "ExponentValue_OriginPiece": ORIGIN_GROWTH}
    if has_options:
        row |= {"OptionHave": True, "OptionHaveStat_Type": "FinalDamageAdd",
                "OptionHave_Stat": OPTION_SET_BONUS * (grade + 1), "OptionHave_Cnt": REROLL_PRICE * (grade + 1),
                "LevelUpLocks": gates(GEAR_GATES if is_gear else CHARM_GATES, tier)}
    return row


def item_rows():
    rows = [equipment(kind, tier) for kind in FIRST_KEY for tier in range(TIERS)]
    rows += [plain_item(box.key, "RandomBox", box.icon, box.grade) | {"RandomBoxID": box.key} for box in boxes.BOXES]
    for kind, skills in [("Active", keys.ACTIVE_SKILLS), ("Passive", keys.PASSIVE_SKILLS)]:
        for place, skill in enumerate(skills):
            icon, grade = f"items/book_{kind.lower()}_{place + 1}", GRADES[place * len(GRADES) // len(skills)]
            rows.append(plain_item(keys.SKILL_BOOK_BASE + skill, f"{kind}SkillBook", icon, grade))
    return rows + [plain_item(key, item_type, f"items/{icon}", grade) for key, item_type, icon, grade in GOODS]
