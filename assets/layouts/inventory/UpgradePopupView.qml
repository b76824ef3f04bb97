import QtQuick
import Engine
import Widgets

Popup {
    view: "UpgradePopupView"
    titleKey: 446
    contentHeight: 1240

    ShownItem { id: shown }
    BrowseButton { y: 52 }
    BrowseButton { y: 52; isRight: true }
    Sparks { objectName: "SuccessFX"; x: parent.width / 2; y: 100 }

    Item {
        id: stats

        y: shown.height + Theme.gapSmall
        width: parent.width
        height: 8 * 58 + Theme.gapSmall

        // Two stat lines and five options are the usual; a third line fits too.
        StatsList { id: list; anchors.verticalCenter: parent.verticalCenter; lineHeight: 52 }
        Well {
            objectName: "NoOptions"
            y: list.y + list.height - height
            width: parent.width
            height: 5 * 58 - 6

            Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 44; size: 110; picture: "ui/dice"; opacity: 0.5 }
            Caption { x: 40; y: 164; width: parent.width - 80; height: 80; wrap: true; textKey: 2120030 }
        }
    }
    Well {
        y: stats.y + stats.height
        width: parent.width
        height: 306

        Body { objectName: "Text_Description"; anchors.fill: parent; anchors.margins: 50; color: Theme.muted }
        Amount { objectName: "Text_NeedItemGuide"; y: 4; width: parent.width; height: 50; color: Theme.gold; textKey: 2120031 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 62
            spacing: 50

            Template {
                BareSlot {
                    objectName: "Material"
                    size: 126
                    interactable: false

                    Box {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 132; width: 170; height: 40
                        radius: 14
                        color: Theme.night

                        Label { objectName: "Text_Count"; anchors.fill: parent; anchors.leftMargin: 4; anchors.rightMargin: 4; size: Theme.small; minSize: 16; bold: true; color: Theme.text; textKey: 10017 }
                    }
                    Caption { objectName: "Text_Name"; anchors.horizontalCenter: parent.horizontalCenter; y: 174; width: 172; height: 64; size: 22; wrap: true; verticalAlign: Qt.AlignTop }
                }
            }
        }
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 460
        height: 136

        CostButton { objectName: "Button_UpgradeLevel"; anchors.fill: parent; labelKey: 446 }
        ActionButton { objectName: "Button_UpgradeGrade"; anchors.fill: parent; icon: "ui/star"; labelKey: 443; visible: false }
        ActionButton { objectName: "Button_UpgradeBigLevel"; anchors.fill: parent; icon: "items/origin_stone"; labelKey: 447; visible: false }
        ActionButton { objectName: "Button_UpgradeGrade_Max"; anchors.fill: parent; labelKey: 2030014; interactable: false; visible: false }
    }
}
