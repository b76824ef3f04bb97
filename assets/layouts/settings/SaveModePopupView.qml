import QtQuick
import Engine
import Widgets
import "../hud"

ViewRoot {
    view: "SaveModePopupView"
    sortingLayer: View.PowerSave
    visible: false

    PointerArea { anchors.fill: parent; anchors.margins: -100 }
    Rectangle { anchors.fill: parent; anchors.margins: -100; color: "#040512" }
    FieldCover { anchors.fill: parent }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 48
        y: 48
        spacing: Theme.gap

        Caption { objectName: "Text_Battery"; width: 130; height: 72; size: Theme.normal; align: Qt.AlignRight }
        Item {
            width: 72
            height: 72

            Icon { size: 72; picture: "ui/battery"; grayscale: true; opacity: 0.35 }
            Icon { objectName: "Image_Battery"; size: 72; picture: "ui/battery"; fillMode: Image.LeftToRight }
        }
    }
    Item {
        y: 130
        width: parent.width
        height: 220

        Glow { size: 400; opacity: 0.5 }
        Icon { anchors.centerIn: parent; size: 190; picture: "ui/lantern" }
    }
    Amount { objectName: "Text_Time"; y: 360; width: parent.width; height: 230; size: 180 }
    Heading { objectName: "Text_Stage"; y: 600; width: parent.width; height: 70; color: Theme.gold; textKey: 2000030 }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 700
        spacing: Theme.gap

        Icon { size: 56; picture: "ui/clock" }
        Caption { objectName: "Text_ProgressTime"; width: 200; height: 56; size: Theme.normal; align: Qt.AlignLeft }
        Icon { size: 56; picture: "ui/skull" }
        Caption { objectName: "Text_MonsterCount"; width: 300; height: 56; size: Theme.normal; align: Qt.AlignLeft; textKey: 2000031 }
    }
    Well {
        x: 84
        y: 800
        width: 912
        height: 830
        opacity: 0.85

        Caption { y: 12; width: parent.width; height: 56; textKey: 2000032 }
        Grid {
            x: 30
            y: 80
            columns: 6
            spacing: 12

            Template { LootSlot { objectName: "Slot"; size: 132 } }
        }
    }
    ActionButton {
        objectName: "Button_Close"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1700; width: 520; height: 124
        labelKey: 2000033

        Backable {}
    }
}
