import QtQuick
import Engine
import Widgets

// Only the developer build loads this.
View {
    sortingLayer: View.Overlay

    Attach { type: "ConsoleTools" }

    CanvasGroup {
        objectName: "Panel"
        visible: false
        x: 20
        y: 300
        width: 1040
        height: 1400

        Panel { anchors.fill: parent }
        TabStrip {
            x: 28
            y: 28
            width: parent.width - 56

            TabButton { objectName: "Toggle_Cheats"; text: "Cheats"; isOn: true; Link { shows: "Cheats" } }
            TabButton { objectName: "Toggle_Log"; text: "Log"; Link { shows: "Log" } }
        }
        Column {
            objectName: "Cheats"
            x: 28
            y: 136
            width: parent.width - 56
            spacing: 12

            ConsoleCurrency { objectName: "Gold"; caption: "Gold" }
            ConsoleCurrency { objectName: "Diamond"; caption: "Diamonds" }
            ConsoleCurrency { objectName: "Stones"; caption: "Stones" }
            ConsoleRow { objectName: "Level"; caption: "Levels"; ConsoleInput {} }
            ConsoleRow { objectName: "Stage"; caption: "Stage"; action: "Go"; ConsoleInput { objectName: "Chapter" } ConsoleInput {} }
            ConsoleRow { objectName: "Item"; caption: "Item, count"; ConsoleInput { objectName: "Key" } ConsoleInput {} }
            ConsoleRow { objectName: "AllItems"; caption: "Every item"; ConsoleInput {} }
            ConsoleRow { objectName: "Books"; caption: "Skill books"; ConsoleChoice {} ConsoleInput {} }
            ConsoleRow { objectName: "Wing"; caption: "Wings"; action: "Wear"; ConsoleChoice {} }
            ConsoleRow { objectName: "Avatar"; caption: "Avatar"; action: "Wear"; ConsoleChoice {} }
            ConsoleRow { objectName: "Monsters"; caption: "Monsters"; ConsoleChoice {} ConsoleInput {} }
            Row {
                spacing: Theme.gap

                ActionButton { objectName: "RemoveMonsters"; width: 240; height: 80; tone: "red"; text: "Kill spawned" }
                ActionButton { objectName: "ShowToken"; width: 200; height: 80; tone: "blue"; text: "Push token" }
                ActionButton { objectName: "CopyToken"; width: 200; height: 80; tone: "blue"; text: "Copy token" }
                CheckBox { objectName: "DamageMeter"; y: 8; width: 80 }
                Caption { height: 80; text: "Damage meter" }
            }
            Body { objectName: "Result"; width: parent.width; height: 120; literal: true }
        }
        Item {
            objectName: "Log"
            visible: false
            anchors.fill: parent
            anchors.margins: 28
            anchors.topMargin: 136

            Attach { type: "ConsoleLog" }
            InputBox { objectName: "Command"; width: parent.width; text: "help" }
            ScrollList {
                anchors.fill: parent
                anchors.topMargin: 112

                Body { objectName: "Lines"; width: parent.width; size: Theme.tiny; align: Qt.AlignLeft; literal: true }
            }
        }
    }
    ActionButton { objectName: "Button_Console"; x: 475; y: 0; width: 130; height: 64; tone: "purple"; text: "DEV" }
}
