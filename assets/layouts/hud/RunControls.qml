import QtQuick
import Engine
import Widgets

// Beside the stage plate: the repeat switch in the stage scene, the way out in a dungeon.
View {
    sortingLayer: View.Hud

    Item {
        objectName: "StageRepeatView"
        x: 816
        y: 148

        Attach { type: "StageRepeatView" }
        Toggle {
            id: repeat

            objectName: "Toggle_Repeat"
            grouped: false
            width: 240
            height: 122
            scale: pressed ? 0.95 : 1

            ClickSound {}
            Item {
                objectName: "ThrowingMode"
                anchors.fill: parent

                Glass { anchors.fill: parent }
                Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 10; size: 62; picture: "ui/swords" }
                Amount { x: 12; y: 72; width: 216; height: 40; size: Theme.small; textKey: 2090042 }
            }
            Plate {
                objectName: "RepeatMode"
                visible: false
                anchors.fill: parent
                tone: "blue"
                lip: 6

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 10
                    spacing: 6

                    Icon { size: 50; picture: "ui/repeat" }
                    Amount { anchors.verticalCenter: parent.verticalCenter; maxWidth: 160; size: Theme.small; textKey: 2090043 }
                }
                Amount { x: 10; y: 62; width: 212; height: 38; size: Theme.tiny; color: Theme.gold; textKey: 2090046 }
            }
        }
    }
    Item {
        objectName: "SceneExitButtonView"
        x: 816
        y: 160

        Attach { type: "SceneExitButtonView" }
        ActionButton { objectName: "Button_Exit"; width: 240; height: 98; tone: "red"; icon: "ui/exit"; labelKey: 2090047; textSize: Theme.normal }
    }
    Item {
        objectName: "DungeonAutoEnterView"
        x: 816
        y: 274

        Attach { type: "DungeonAutoEnterView" }
        Glass { width: 240; height: 68 }
        CheckBox { objectName: "Toggle_AutoEnter"; x: 12; y: 10; width: 218; height: 48; labelKey: 2030020 }
    }
}
