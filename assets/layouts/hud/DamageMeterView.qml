import QtQuick
import Engine
import Widgets

ViewRoot {
    view: "DamageMeterView"
    sortingLayer: View.Hud
    sortingOrder: 1
    visible: false

    Glass {
        x: Theme.pad
        y: 1412 - height
        width: 356
        height: rows.height + 72

        Caption { x: 18; y: 10; width: 320; height: 40; align: Qt.AlignLeft; color: Theme.gold; textKey: 2090050 }
        Column {
            id: rows

            x: 16
            y: 56
            spacing: 6

            Caption { objectName: "Text_Empty"; width: 324; height: 52; textKey: 2090051 }
            Repeater {
                model: 5

                Item {
                    objectName: "Row"
                    width: 324
                    height: 52

                    Attach { type: "SkillDamageMeterSlot" }
                    Icon { objectName: "SkillIcon"; size: 52 }
                    Bar { objectName: "Slider"; x: 60; y: 7; width: 264; height: 38; tone: "red" }
                    Amount { objectName: "Text_Damage"; x: 76; y: 5; width: 232; height: 40; size: Theme.tiny; align: Qt.AlignRight }
                }
            }
        }
    }
}
