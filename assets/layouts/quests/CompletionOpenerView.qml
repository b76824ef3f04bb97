import QtQuick
import Engine
import Widgets

// Play time is missing here, as it passes anywhere.
ViewRoot {
    view: "CompletionOpenerView"

    Destination { goals: ["StageClearWithRepeat", "StageClearWithFirst", "StageClearWithFirstCount"]; stageOnly: true; opens: ["StageTabView"] }

    Destination { goals: ["DungeonClearAtTreasure"]; stageOnly: true; opens: ["DungeonEnterPopupView", "DungeonEnterPopupView/Toggle_Gold"] }
    Destination { goals: ["DungeonClearAtEnchant"]; stageOnly: true; opens: ["DungeonEnterPopupView", "DungeonEnterPopupView/Toggle_Enchant"] }
    Destination { goals: ["DungeonClearAtMagic"]; stageOnly: true; opens: ["DungeonEnterPopupView", "DungeonEnterPopupView/Toggle_Magic"] }
    Destination { goals: ["DungeonClearAtHoly"]; stageOnly: true; opens: ["DungeonEnterPopupView", "DungeonEnterPopupView/Toggle_Holy"] }
    Destination { goals: ["DungeonClearAtPet"]; stageOnly: true; opens: ["DungeonEnterPopupView", "DungeonEnterPopupView/Toggle_Pet"] }

    Destination { goals: ["SummonWeapon"]; opens: ["MainMenuView/Toggle_Summon", "DrawingTabView/Card_Weapon"] }
    Destination { goals: ["SummonArmor"]; opens: ["MainMenuView/Toggle_Summon", "DrawingTabView/Card_Equipment"] }
    Destination { goals: ["SummonAccessory"]; opens: ["MainMenuView/Toggle_Summon", "DrawingTabView/Card_Accessorie"] }

    Destination { goals: ["CombineWeapon", "EnhanceWeapon", "EquipAnyWeapon"]; opens: ["MainMenuView/Toggle_Inventory", "InventoryTabView/Toggle_Weapon"] }
    Destination { goals: ["CombineArmor", "EnhanceArmor", "EquipAnyArmor"]; opens: ["MainMenuView/Toggle_Inventory", "InventoryTabView/Toggle_Armor"] }
    Destination { goals: ["CombineAccessory"]; opens: ["MainMenuView/Toggle_Inventory", "InventoryTabView/Toggle_Necklace"] }

    Destination { goals: ["GrowAttack"]; opens: ["MainMenuView/Toggle_Growth", "GrowthTabView/Tap_Stat", "GrowthStatTabView/Card_ATK"] }
    Destination { goals: ["GrowHp"]; opens: ["MainMenuView/Toggle_Growth", "GrowthTabView/Tap_Stat", "GrowthStatTabView/Card_HP"] }
    Destination { goals: ["GrowDefense"]; opens: ["MainMenuView/Toggle_Growth", "GrowthTabView/Tap_Stat", "GrowthStatTabView/Card_DEF"] }
    Destination { goals: ["GrowLevel"]; opens: ["MainMenuView/Toggle_Growth", "GrowthTabView/Tap_LevelUp"] }
    Destination { goals: ["EquipAnySkill"]; opens: ["MainMenuView/Toggle_Growth", "GrowthTabView/Tap_Skill"] }

    Destination { goals: ["PlayAds"]; opens: ["BuffAdsPopupView"] }
    Destination { goals: ["ContinueDays", "Days"]; opens: ["AttendanceBookTabView"] }
    Destination { goals: ["CompleteDailyQuest"]; opens: ["MissionPopupView", "MissionPopupView/Toggle_Daily"] }
}
