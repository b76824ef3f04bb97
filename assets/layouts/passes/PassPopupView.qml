import QtQuick
import Engine
import Widgets

Popup {
    view: "PassPopupView"
    titleKey: 2090011
    contentHeight: 1440

    TabStrip {
        TabButton {
            objectName: "Toggle_Journey"; icon: "ui/stage"; labelKey: 2140200; isOn: true
            Link { shows: "PassTabView" }
            RedDot { name: "pass_journey"; parentName: "PASS" }
        }
        TabButton {
            objectName: "Toggle_Dungeon"; icon: "ui/dungeon"; labelKey: 2140201
            Link { shows: "DungeonPassTabView" }
            RedDot { name: "pass_dungeon"; parentName: "PASS" }
        }
    }
    Item {
        y: 104
        width: parent.width
        height: parent.height - y

        PassPage {
            view: "PassTabView"

            PassGroups { type: "LevelUp"; icon: "items/exp"; nameKey: 2140202; parentDot: "pass_journey"; isFirst: true }
            PassGroups { type: "Stage"; icon: "ui/milestone"; nameKey: 2140203; parentDot: "pass_journey" }
        }
        PassPage {
            view: "DungeonPassTabView"
            visible: false

            PassGroups { type: "DungeonTreasure"; icon: "dungeons/gold"; nameKey: 3403013; parentDot: "pass_dungeon"; isFirst: true }
            PassGroups { type: "DungeonEnchant"; icon: "dungeons/enchant"; nameKey: 3403014; parentDot: "pass_dungeon" }
        }
    }
}
