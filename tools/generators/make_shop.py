"""Writes the shop table. Usage: make_shop.py OUT_DIR

A product's picture and place are in assets/layouts/shop, its texts in assets/texts/shop.json.
"""
import sys

from items.boxes import chest_key
from table_files import (AWAKENING_CRYSTAL, AWAKENING_SHARD, BINGO_COIN, DIAMOND, DIAMOND_POUCH, ENCHANT_STONE,
                         ENCHANT_TICKET, FREE_COIN, GOLD, HOLY_CHISEL, HOLY_EMBER, MAGIC_SHARD, MILEAGE, ORIGIN_STONE,
                         ROULETTE_COIN, SKILL_CHEST, SMELTING_STONE, SUPPLY_CRATE, TICKET_POUCH, TREASURE_TICKET,
                         write_table)

ITEM_NAME_TEXTS = 3000000
PRODUCT_TEXTS = 2131000  # + the number that a row gives; its description is 100 further on
WON_PER_MILEAGE = 100
WON_PER_DOLLAR = 1100

ONCE, MONTHLY, WEEKLY, DAILY = "PerAccount", "PerMonth", "PerWeek", "PerDay"


def product(rewards, price, limit, text=None, described=False, flag="None", stage=0, daily=None):
    """Without a text of its own, a product is named after its first reward. A cash price earns mileage."""
    kind, amount = price
    won = amount if kind == "KRW" else 0
    return {
        "Name": ITEM_NAME_TEXTS + next(iter(rewards)) if text is None else PRODUCT_TEXTS + text,
        "Des": PRODUCT_TEXTS + 100 + text if described else 0,
        "IsActivate": True, "EventFlag": flag, "LockType": "StageClear" if stage else "None", "LockValue": stage,
        "LimitType": limit[0], "LimitCount": limit[1],
        "Price_Goods01": kind, "Price_Cash01": 0 if won else amount, "Price_Goods02": "None", "Price_Cash02": 0,
        "Price_KRW": won, "Price_USD": round(won / WON_PER_DOLLAR),
        "Rewards": rewards | ({MILEAGE: won // WON_PER_MILEAGE} if won else {}), "DailyRewards": daily or {},
    }


def package(text, rewards, price, limit, **options):
    return product(rewards, price, limit, text, described=True, **options)


FREE, AD = ("None", 0), ("Ads", 1)

NORMAL = [
    product({SUPPLY_CRATE: 2}, ("Diamond", 100), (DAILY, 3)),
    product({SKILL_CHEST: 3}, ("Diamond", 200), (DAILY, 2)),
    product({chest_key("weapon", "Hero"): 1}, ("Diamond", 2000), (WEEKLY, 1), flag="Hot"),
    product({ENCHANT_STONE: 200}, ("Diamond", 200), (DAILY, 5)),
    product({SMELTING_STONE: 40}, ("Diamond", 300), (DAILY, 5)),
    product({TICKET_POUCH: 1}, ("Diamond", 300), (DAILY, 3), stage=108),
    product({ROULETTE_COIN: 1}, ("Diamond", 200), (DAILY, 3)),
    product({BINGO_COIN: 1}, ("Diamond", 200), (DAILY, 3)),
    product({SUPPLY_CRATE: 1}, ("Gold", 50_000), (DAILY, 3)),
    product({MAGIC_SHARD: 120}, ("Diamond", 300), (DAILY, 5), stage=116),
    product({HOLY_EMBER: 10}, ("Diamond", 500), (DAILY, 3), stage=135),
    product({HOLY_CHISEL: 10}, ("Diamond", 500), (DAILY, 3), stage=140),
]

ADS = [
    product({DIAMOND: 100}, AD, (DAILY, 3), flag="Hot"),
    product({FREE_COIN: 10}, AD, (DAILY, 3)),
    product({ENCHANT_STONE: 80}, AD, (DAILY, 2)),
    product({TICKET_POUCH: 1}, AD, (DAILY, 1), stage=108),
    product({SKILL_CHEST: 2}, AD, (DAILY, 1), stage=116),
    product({chest_key("pet", "Magic"): 1}, AD, (DAILY, 1), stage=125),
]

# No money is taken, so stage locks and tight limits are all that keeps cash products from outrunning the game.
CASH = [
    product({DIAMOND: 500}, ("KRW", 1100), (DAILY, 1), 21),
    product({DIAMOND: 1600}, ("KRW", 3300), (WEEKLY, 1), 22, stage=110),
    product({DIAMOND: 3000}, ("KRW", 5500), (WEEKLY, 1), 23, flag="Hot", stage=120),
    product({DIAMOND: 12_000}, ("KRW", 11_000), (ONCE, 1), 24, flag="OnePlueOne", stage=150),
    product({DIAMOND: 20_000}, ("KRW", 33_000), (MONTHLY, 1), 25, stage=250),
    product({DIAMOND: 36_000}, ("KRW", 55_000), (MONTHLY, 1), 26, flag="Sale", stage=450),
]

MILEAGE_GOODS = [
    product({DIAMOND_POUCH: 1}, ("Mileage", 30), (WEEKLY, 3)),
    product({ORIGIN_STONE: 50}, ("Mileage", 50), (WEEKLY, 3)),
    product({AWAKENING_CRYSTAL: 10}, ("Mileage", 100), (WEEKLY, 3)),
    product({chest_key("accessory", "Hero"): 1}, ("Mileage", 200), (WEEKLY, 1)),
    product({chest_key("armor", "Legend"): 1}, ("Mileage", 1200), (MONTHLY, 1)),
    product({chest_key("weapon", "Legend"): 1}, ("Mileage", 1500), (MONTHLY, 1), flag="Hot"),
]

# A package's daily rewards come by mail: the mail table has a row with its key as ShopID.
PACKAGES = [
    package(1, {DIAMOND: 100, FREE_COIN: 10, MILEAGE: 5}, FREE, (DAILY, 1)),
    package(2, {DIAMOND: 1500, chest_key("weapon", "Rare"): 1, chest_key("armor", "Rare"): 2, GOLD: 20_000},
            ("KRW", 3300), (ONCE, 1), flag="Hot"),
    package(3, {DIAMOND: 2000}, ("KRW", 9900), (ONCE, 1), flag="Hot", stage=128),  # removes advertisements
    package(4, {DIAMOND: 1500}, ("KRW", 5500), (MONTHLY, 1), stage=105, daily={DIAMOND: 300, FREE_COIN: 5}),
    package(5, {ENCHANT_STONE: 500, SUPPLY_CRATE: 5}, ("KRW", 3300), (WEEKLY, 1), stage=112,
            daily={TREASURE_TICKET: 1, ENCHANT_TICKET: 1, SUPPLY_CRATE: 2}),
    package(6, {chest_key("pet", "Hero"): 1, chest_key("pet", "Rare"): 3, ORIGIN_STONE: 60}, ("KRW", 11_000), (ONCE, 1),
            stage=130),
    package(7, {DIAMOND: 6000, chest_key("weapon", "Hero"): 2, ENCHANT_STONE: 3000, AWAKENING_SHARD: 150},
            ("KRW", 22_000), (ONCE, 1), flag="Sale", stage=210),
]

EVENT_PACKAGES = [
    package(11, {ROULETTE_COIN: 1, BINGO_COIN: 1, FREE_COIN: 5}, FREE, (DAILY, 1)),
    package(12, {ROULETTE_COIN: 15, DIAMOND: 500}, ("KRW", 3300), (WEEKLY, 1), flag="Hot"),
    package(13, {BINGO_COIN: 15, DIAMOND: 500}, ("KRW", 3300), (WEEKLY, 1), stage=115),
    package(14, {chest_key("accessory", "Hero"): 2, DIAMOND: 5000, ROULETTE_COIN: 20, BINGO_COIN: 20}, ("KRW", 22_000),
            (MONTHLY, 1), flag="Sale", stage=150),
]

# The premium side of a pass: 120000 + 10 x kind + group, the kinds being level, stage, gold and enchant dungeon.
PASS_KINDS = range(1, 5)
PASS_PRICES = [5500, 11_000, 22_000, 33_000, 55_000]


def listed(tab, first_key, products):
    return [{"Key": first_key + place, "TabID": tab, "Sequence": place + 1, **row} for place, row in enumerate(products)]


def rows():
    yield from listed("Normal", 1, NORMAL)
    yield from listed("Ads", 1000, ADS)
    yield from listed("Cash", 2000, CASH)
    yield from listed("Mileage", 3000, MILEAGE_GOODS)
    yield from listed("Package", 110001, PACKAGES)
    for kind in PASS_KINDS:
        yield from listed("Pass", 120001 + 10 * kind, [product({}, ("KRW", won), (ONCE, 1), 30) for won in PASS_PRICES])
    yield from listed("Event", 130001, EVENT_PACKAGES)


if __name__ == "__main__":
    write_table(sys.argv[1], "ShopDataTable", rows())
