"""The 20 chapters of 50 stages."""
import bestiary
import table_files as keys
from stages import curves, monsters
from table_files import FIRST_KEY, PER_MILLION, tidy

STAGES_PER_CHAPTER = 50
WAVES, SECONDS, MUSIC = 3, 45, 1
REPEATABLE_EVERY = 5  # and the first stage of each chapter
STAGES_PER_PAIR = 5  # before the next two of the chapter's monsters take over
WAVE_SIZES = [(1, (2, 1)), (3, (3, 2)), (11, (4, 2)), (31, (4, 4)), (101, (5, 5))]  # from this depth on

GEAR_CHANCE, BOOK_CHANCE = 0.4, 0.25
GEAR_TIER_DEPTHS = [1, 15, 50, 120, 220, 350, 500, 700]  # from which each better tier of gear drops
# Farming feeds every system a little, so a hero who is stuck grows in more than gold.
MATERIALS = [(keys.MAGIC_SHARD, 5, 0.3), (keys.HOLY_EMBER, 75, 0.45), (keys.HOLY_CHISEL, 75, 0.15)]  # item, from depth, per stone

CHAPTER_TEXTS = 3440000  # + chapter


def stage_key(depth):
    chapter, stage = divmod(depth - 1, STAGES_PER_CHAPTER)
    return (chapter + 1) * 100 + stage + 1


def gear_drops(depth):
    tier = sum(depth >= start for start in GEAR_TIER_DEPTHS) - 1
    gear = [FIRST_KEY[kind] + tier for kind in ["Weapon", "Armor", "Helmet", "Glove"]]
    return [*gear, gear[0] + 1, gear[1] + 1, keys.SUPPLY_CRATE, keys.TICKET_POUCH]


def book_drops(depth):
    """Three active books, moving on with the depth, one passive book and a chest that holds any."""
    lap = depth // REPEATABLE_EVERY
    actives = keys.ACTIVE_SKILLS[:3 + depth // 20]
    passives = keys.PASSIVE_SKILLS[:1 + depth // 20]
    skills = [*sorted(actives[(3 * lap + step) % len(actives)] for step in range(3)), passives[lap % len(passives)]]
    return [keys.SKILL_BOOK_BASE + skill for skill in skills] + [keys.SKILL_CHEST]


def rows():
    stages, rewards, mobs = [], [], []
    last_depth = len(bestiary.CHAPTERS) * STAGES_PER_CHAPTER
    for depth in range(1, last_depth + 1):
        key, curve = stage_key(depth), curves.at(depth)
        chapter, stage = divmod(key, 100)
        place = bestiary.CHAPTERS[chapter - 1]
        head = {"Key": key, "Chapter": chapter, "ChapterName": CHAPTER_TEXTS + chapter, "StageNo": stage}

        counts = next(counts for start, counts in reversed(WAVE_SIZES) if depth >= start)
        stages.append(head | monsters.fight(key, place.terrain, MUSIC, counts, WAVES, SECONDS) | monsters.advice(depth)
                      | {"Cleared": False})

        turn = (stage - 1) // STAGES_PER_PAIR
        mobs += [monsters.monster(key * 10 + 1 + step, place.monsters[(turn + step) % len(place.monsters)], depth)
                 for step in range(2)]
        mobs.append(monsters.monster(key * 10 + 3, place.boss, depth, monsters.BOSS_HEALTH, monsters.BOSS_ATTACK))

        items = {keys.DIAMOND: tidy(curve.diamonds), keys.ENCHANT_STONE: tidy(curve.stones)}
        items |= {item: tidy(curve.stones * share) for item, start, share in MATERIALS if depth >= start}
        rewards.append(head | {
            "Nextstage": stage_key(min(depth + 1, last_depth)), "StageRewardEXP": tidy(curve.exp),
            "StageRewardGold": tidy(curve.gold), "StageType": 2 if stage == 1 or stage % REPEATABLE_EVERY == 0 else 1,
            "RewardItems": items, "RewardEquipItemIDPercent": round(GEAR_CHANCE * PER_MILLION),
            "RewardItemID": gear_drops(depth), "RewardSkillItemIDPercent": round(BOOK_CHANCE * PER_MILLION),
            "RewardSkillID": book_drops(depth)})
    return stages, rewards, mobs
