import QtQuick
import Engine
import Widgets
import "../inventory"

Page {
    view: "SlateTapView"

    ToggleGroup {
        width: parent.width
        height: 240

        Row {
            spacing: Theme.gapSmall

            Template {
                Tile {
                    objectName: "Slate"
                    width: 252
                    height: 240

                    Attach { type: "SlateToggleHelper" }
                    Icon { objectName: "Picture"; x: 62; y: 12; size: 128 }
                    Caption { objectName: "Text_Title"; x: 12; y: 142; width: 228; height: 38; color: Theme.text }
                    Amount { objectName: "Text_Level"; x: 12; y: 180; width: 228; height: 42; color: Theme.gold; textKey: 2030013 }
                }
            }
        }
    }
    Well {
        objectName: "Selected"
        anchors.fill: parent
        anchors.topMargin: 252

        Glow { anchors.centerIn: slate; size: 420; opacity: 0.7 }
        Icon { id: slate; objectName: "Picture"; x: 50; y: 50; size: 310 }
        Title { objectName: "Text_Level"; x: 30; y: 372; width: 350; height: 68; color: Theme.gold; textKey: 2030013 }
        Column {
            x: 420
            y: 22
            width: parent.width - x - Theme.gapLarge

            Title { objectName: "Text_Name"; width: parent.width; height: 78; align: Qt.AlignLeft }
            Caption { width: parent.width; height: 44; textKey: 2150020; align: Qt.AlignLeft }
            Amount { objectName: "Text_Stat"; width: parent.width; height: 46; align: Qt.AlignLeft }
            Item { width: 1; height: Theme.gapSmall }
            Caption { width: parent.width; height: 44; textKey: 2150021; align: Qt.AlignLeft }
            Amount { objectName: "Text_TotalStat"; width: parent.width; height: 46; color: Theme.good; align: Qt.AlignLeft }
            Item { width: 1; height: Theme.pad }
            CostButton { objectName: "Button_Upgrade"; width: parent.width; labelKey: 2150022; sound: "None" }
        }
        Sparks { objectName: "SuccessEffect"; anchors.centerIn: slate }
    }
}
