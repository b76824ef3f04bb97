import QtQuick
import Engine
import Widgets
import "../shop"

Popup {
    view: "MailTabView"
    titleKey: 2090020
    panelHeight: 1480

    Well {
        width: parent.width
        height: parent.height - 128

        ScrollList {
            anchors.fill: parent
            anchors.margins: 12

            Template {
                Card {
                    objectName: "MailCard"
                    height: 196

                    Attach { type: "MailCard" }
                    Icon { x: 20; y: 12; size: 54; picture: "ui/mail" }
                    Amount { objectName: "Text_Title"; x: 84; y: 12; width: 490; height: 54; align: Qt.AlignLeft }
                    Row {
                        x: 20; y: 70
                        spacing: Theme.gapSmall

                        Repeater { model: 4; RewardIcon { size: 104 } }
                    }
                    Caption { objectName: "Text_LeftTime"; x: parent.width - width - 24; y: 18; width: 260; height: 44; size: Theme.tiny; align: Qt.AlignRight }
                    Caption { objectName: "Text_Condition"; x: parent.width - width - 20; y: 72; width: 340; height: 96; wrap: true; align: Qt.AlignRight; color: Theme.gold }
                    ActionButton { objectName: "Button_Read"; x: parent.width - width - 20; y: 74; width: 230; height: 94; tone: "green"; labelKey: 2030005 }
                }
            }
        }
    }

    Caption { anchors.bottom: parent.bottom; width: parent.width - 340; height: 104; textKey: 2140000; align: Qt.AlignLeft; wrap: true }
    ActionButton { objectName: "Button_ReadAll"; anchors.bottom: parent.bottom; anchors.right: parent.right; width: 320; labelKey: 2030006 }
}
