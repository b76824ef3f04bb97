import QtQuick
import Engine
import Widgets

Page {
    view: "EssenceTapView"

    Caption { x: Theme.gapSmall; width: presets.x - Theme.pad; height: presets.height; textKey: 2150026; align: Qt.AlignLeft }
    TabStrip {
        id: presets

        objectName: "Presets"
        anchors.right: parent.right
        width: 620
        height: 68

        TabButton { objectName: "Preset_1"; text: "1"; tone: "blue"; isOn: true }
        TabButton { objectName: "Preset_2"; text: "2"; tone: "blue" }
        TabButton { objectName: "Preset_3"; text: "3"; tone: "blue" }
        TabButton { objectName: "Preset_4"; text: "4"; tone: "blue" }
        TabButton { objectName: "Preset_5"; text: "5"; tone: "blue" }
    }
    Well {
        y: 78
        width: parent.width
        height: 520

        ToggleGroup {
            anchors.fill: parent
            allowSwitchOff: true

            ScrollGrid {
                anchors.fill: parent
                columns: 2
                spacing: Theme.gapSmall

                Template { EssenceTile {} }
            }
        }
    }
    Caption { x: Theme.gapSmall; y: roll.y; width: roll.x - Theme.gapLarge; height: roll.height; textKey: 2150027; wrap: true; align: Qt.AlignLeft }
    CostButton {
        id: roll

        objectName: "Button_OptionChange"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 380
        height: 116
        labelKey: 2150028
        icon: "items/smelting_stone"
        sound: "None"
    }
}
