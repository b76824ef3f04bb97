"""The kinds of goal, and the texts that name them."""

# As in ECompletionType. The usual title of a kind is the text TITLE_TEXTS + its number.
NUMBERS = {
    "StageClearWithRepeat": 1, "StageClearWithFirst": 2, "StageClearWithFirstCount": 3, "DungeonClearAtTreasure": 4,
    "DungeonClearAtEnchant": 5, "DungeonClearAtMagic": 6, "DungeonClearAtHoly": 7, "DungeonClearAtPet": 8,
    "HuntMonster": 10, "HuntBoss": 11, "PlayGame": 20, "PlayAds": 21, "SummonWeapon": 30, "CombineWeapon": 31,
    "EnhanceWeapon": 32, "SummonArmor": 40, "CombineArmor": 41, "EnhanceArmor": 42, "SummonAccessory": 50,
    "CombineAccessory": 51, "GrowAttack": 60, "GrowDefense": 61, "GrowHp": 62, "ContinueDays": 80, "Days": 81,
    "GrowLevel": 90, "CompleteDailyQuest": 100, "EquipAnyWeapon": 101, "EquipAnyArmor": 102, "EquipAnySkill": 103,
}
TITLE_TEXTS = 2080000


def goal(kind, value, title=None):
    """The columns that name a goal."""
    return {"MissionName": title or TITLE_TEXTS + NUMBERS[kind], "CompletionType": kind, "CompletionValue": value}
