import QtQuick
import Engine
import Widgets

// It lies under the other windows: a defeat does not interrupt a player who is busy in one.
ViewRoot {
    view: "ContinuePopupView"
    sortingLayer: View.Popups
    sortingOrder: -1
    visible: false

    Dimmer {
        color: Qt.alpha(Theme.night, 0.92)

        Link { closes: "ContinuePopupView" }
        Backable {}
    }
    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: Theme.gapLarge

        Item {
            width: parent.width
            height: 400

            Glow { anchors.verticalCenterOffset: -60; size: 620; color: Theme.tones.red.bottom }
            Band {
                y: 220
                height: 170

                Title { anchors.centerIn: parent; width: 800; height: 130; size: 96; color: Theme.bad; textKey: 2090060 }
            }
            Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 240; picture: "ui/skull" }
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapLarge

            Body { width: 864; height: 100; bold: true; textKey: 2090061 }
            Row {
                spacing: Theme.pad

                DefeatShortcut { objectName: "Button_Growth"; icon: "ui/tab_growth"; labelKey: 2090062 }
                DefeatShortcut { objectName: "Button_Inventory"; icon: "ui/tab_inventory"; labelKey: 2090063 }
                DefeatShortcut {
                    objectName: "Button_Drawing"
                    icon: "ui/tab_summon"
                    labelKey: 2090064

                    Box {
                        objectName: "Lock"
                        visible: false
                        anchors.fill: parent
                        radius: Theme.radius
                        color: Theme.well

                        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 40; size: 100; picture: "ui/lock" }
                        Body { objectName: "Text_LockHint"; x: 16; y: 150; width: parent.width - 32; height: 100; size: Theme.small; textKey: 3402001 }
                    }
                }
            }
        }
        Bar { objectName: "Slider_TimeLeft"; anchors.horizontalCenter: parent.horizontalCenter; width: 480; height: 24; tone: "blue" }
        Caption { width: parent.width; height: 44; textKey: 2090065 }
    }
}
