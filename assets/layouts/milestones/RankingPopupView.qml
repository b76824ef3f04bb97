import QtQuick
import Engine
import Widgets
import "../shop"

Popup {
    view: "RankingPopupView"
    titleKey: 2090024
    panelHeight: 1480

    Well {
        width: parent.width
        height: parent.height - 128

        ScrollList {
            objectName: "List"
            anchors.fill: parent
            anchors.margins: 12

            Template {
                Card {
                    objectName: "Milestone"
                    height: 148

                    Attach { type: "RankingStageRewardCard" }
                    RewardIcon { x: 18; y: 14; size: 114 }
                    Amount { objectName: "Text_Title"; x: 156; y: 14; width: parent.width - x - 244; height: 114; align: Qt.AlignLeft; wrap: true }
                    Item {
                        x: parent.width - width - 20
                        y: 24
                        width: 204
                        height: 94

                        Caption { objectName: "Text_Progress"; anchors.fill: parent; textKey: 2080210; wrap: true }
                        Item {
                            objectName: "Text_Complete"
                            anchors.fill: parent

                            Icon { anchors.horizontalCenter: parent.horizontalCenter; y: -6; size: 60; picture: "ui/check" }
                            Caption { y: 56; width: parent.width; height: 40; textKey: 2030007; color: Theme.good }
                        }
                        ActionButton { objectName: "Button_Receive"; anchors.fill: parent; tone: "green"; labelKey: 2030005 }
                    }
                }
            }
        }
    }

    Caption { anchors.bottom: parent.bottom; width: parent.width - 340; height: 104; textKey: 2140400; align: Qt.AlignLeft; wrap: true }
    ActionButton { objectName: "Button_ReceiveAll"; anchors.bottom: parent.bottom; anchors.right: parent.right; width: 320; labelKey: 2030006 }
}
