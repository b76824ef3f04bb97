"""What the table generators share: the file format, and the keys that tie tables and texts together."""
import json
from pathlib import Path

INT32_MAX = 2**31 - 1
PER_MILLION = 1_000_000

# The same keys as src/contracts/item_keys.h.
GOLD, DIAMOND, MILEAGE, ADS, FREE_COIN = range(100001, 100006)
ENCHANT_STONE, SMELTING_STONE = 100008, 100009
MAGIC_SHARD, ORIGIN_STONE, AWAKENING_SHARD, AWAKENING_CRYSTAL, HOLY_CHISEL, HOLY_EMBER = range(100013, 100019)
ALTAR_STONES = range(100101, 100106)
ENCHANT_TICKET, TREASURE_TICKET, MAGIC_TICKET, HOLY_TICKET, PET_TICKET = 100200, 100201, 100203, 100204, 100206
ROULETTE_COIN, BINGO_COIN, EXP = 100900, 100901, 110000
SKILL_BOOK_BASE = 90000

GRADES = ["Normal", "Magic", "Rare", "Hero", "Legend", "God"]

# Each kind of gear has twelve tiers, two to a grade, from its first key on.
TIERS = 2 * len(GRADES)
FIRST_KEY = {"Weapon": 1, "Armor": 101, "Helmet": 201, "Glove": 301, "Necklace": 401, "Ring": 501, "Earring": 601,
             "Pet": 10000}

# A chest of gear has the key CHEST_BASE[family] + the number of its grade (Magic 2 to Legend 5).
CHEST_BASE = {"weapon": 20000, "armor": 20010, "accessory": 20020, "pet": 20030}
SKILL_CHEST, SUPPLY_CRATE, TICKET_POUCH, DIAMOND_POUCH = range(20101, 20105)

ACTIVE_SKILLS = range(1, 13)
PASSIVE_SKILLS = range(100, 106)


def stat_line_text(stat_number):
    """The text "Attack +{0}%" for a stat, by its number in EStats."""
    return 3410000 + stat_number


def tidy(value):
    """Rounds to three significant digits, so that the player sees 12,300 and not 12,345."""
    whole = round(value)
    return round(whole, 3 - len(str(whole)))


def numbered(rows):
    """Gives rows the keys 1, 2, 3 and so on."""
    return [{"Key": key, **row} for key, row in enumerate(rows, 1)]


def write_table(out_dir, name, rows):
    path = Path(out_dir, "tables", f"{name}.json")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("[\n" + ",\n".join(json.dumps(row) for row in rows) + "\n]\n", encoding="utf-8")
