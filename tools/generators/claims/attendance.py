"""The three attendance books. A day is one reward, as its cell shows only one."""
import table_files as keys
from quests.main_chain import HERO, RARE, chest
from table_files import DIAMOND, ENCHANT_STONE, numbered

LEGEND = HERO + 1
MONTHLY, NEW_PLAYER, RETURNED_PLAYER = 1, 2, 3


def week(number, prize):
    return [(DIAMOND, 200 + 100 * number), (ENCHANT_STONE, 200 * number), (keys.TICKET_POUCH, 2),
            (DIAMOND, 300 + 100 * number), (keys.FREE_COIN, 20), (keys.SKILL_CHEST, 1 + number), (prize, 1)]


BOOKS = {
    MONTHLY: [day for number, family in enumerate(["armor", "weapon", "accessory", "pet"], 1)
              for day in week(number, chest(family, HERO))],
    NEW_PLAYER: [(DIAMOND, 500), (chest("armor", HERO), 1), (DIAMOND, 1500), (chest("pet", RARE), 2),
                 (keys.SKILL_CHEST, 5), (DIAMOND, 3000), (chest("weapon", LEGEND), 1)],
    RETURNED_PLAYER: [(DIAMOND, 2000), (keys.TICKET_POUCH, 5), (ENCHANT_STONE, 1500), (DIAMOND, 2000),
                      (keys.SKILL_CHEST, 5), (keys.SUPPLY_CRATE, 10), (chest("accessory", HERO), 2)],
}


def rows():
    return numbered({"RewardDailyGroup": book, "RepeatType": int(book == MONTHLY), "LoginDay": day,
                     "RewardItems": {item: count}}
                    for book, days in BOOKS.items() for day, (item, count) in enumerate(days, 1))
