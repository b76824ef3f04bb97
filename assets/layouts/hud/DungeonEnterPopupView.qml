import QtQuick
import Engine
import Widgets

// The kinds stand in the order in which they open.
Popup {
    view: "DungeonEnterPopupView"
    titleKey: 2090016
    contentHeight: 1208

    ToggleGroup {
        objectName: "Kinds"

        Row {
            spacing: 12

            DungeonTab { objectName: "Toggle_Gold"; kind: "gold"; page: "Card_Gold"; lockKey: 13; isOn: true }
            DungeonTab { objectName: "Toggle_Enchant"; kind: "enchant"; page: "Card_Enchant"; lockKey: 14 }
            DungeonTab { objectName: "Toggle_Magic"; kind: "magic"; page: "Card_Magic"; lockKey: 20 }
            DungeonTab { objectName: "Toggle_Pet"; kind: "pet"; page: "Card_Pet"; lockKey: 15 }
            DungeonTab { objectName: "Toggle_Holy"; kind: "holy"; page: "Card_Holy"; lockKey: 21 }
        }
    }
    DungeonEnterCard { objectName: "Card_Gold"; dungeonType: "Treasure"; kind: "gold"; nameKey: 3403013 }
    DungeonEnterCard { objectName: "Card_Enchant"; dungeonType: "Enchant"; kind: "enchant"; nameKey: 3403014 }
    DungeonEnterCard { objectName: "Card_Magic"; dungeonType: "Magic"; kind: "magic"; nameKey: 3403020 }
    DungeonEnterCard { objectName: "Card_Pet"; dungeonType: "Pet"; kind: "pet"; nameKey: 3403015 }
    DungeonEnterCard { objectName: "Card_Holy"; dungeonType: "Holy"; kind: "holy"; nameKey: 3403021 }
}
