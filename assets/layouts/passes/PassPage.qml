import QtQuick
import Engine
import Widgets
import "../shop"

// What both pages of the pass window share. Their children are two PassGroups.
Page {
    default property alias groups: groupColumn.data

    ToggleGroup {
        objectName: "Groups"
        control: "BetterToggleGroup"
        width: parent.width
        height: 156

        Column { id: groupColumn; width: parent.width; spacing: 12 }
    }
    Card {
        y: 172
        height: 156
        tone: "purple"

        Icon { x: 18; y: 16; size: 116; picture: "ui/pass" }
        Heading { x: 150; y: 12; width: 290; height: 54; textKey: 2140205; color: Theme.gold; align: Qt.AlignLeft }
        MileageBonus { x: 450; y: 16 }
        Body { x: 150; y: 68; width: 450; height: 70; size: Theme.tiny; textKey: 2140206; align: Qt.AlignLeft }
        ActionButton { objectName: "Button_BuyPremium"; x: parent.width - width - 20; y: 24; width: 250 }
    }
    Well {
        y: 344
        width: parent.width
        height: parent.height - y - 128

        Amount { x: 20; y: 8; width: 200; height: 48; size: Theme.small; textKey: 2030016 }
        Amount { x: parent.width - width - 20; y: 8; width: 200; height: 48; size: Theme.small; textKey: 2140208; color: Theme.gold }
        ScrollList {
            objectName: "List"
            anchors.fill: parent
            anchors.margins: 12
            anchors.topMargin: 60

            Template {
                Card {
                    objectName: "PassCard"
                    height: 142

                    Attach { type: "PassCard" }
                    Box { x: parent.width - width - 10; y: 9; width: 196; height: 118; radius: 16; color: Qt.alpha(Theme.gold, 0.16) }
                    PassReward {
                        objectName: "Reward_Free"
                        x: 52

                        ClaimedMark { objectName: "Select" }
                    }
                    Amount { objectName: "Text_Title"; x: 216; y: 14; width: parent.width - 2 * x; height: 108; wrap: true }
                    PassReward {
                        objectName: "Reward_Pass"
                        x: parent.width - width - 52

                        // Covers the reward while the pass is not bought, and with a check once it is claimed.
                        Item {
                            objectName: "Select"
                            anchors.fill: parent
                            visible: false

                            Box { anchors.fill: parent; radius: parent.width * 0.16; color: Qt.alpha(Theme.night, 0.6) }
                            Icon { objectName: "Image"; anchors.centerIn: parent; size: parent.width * 0.66; picture: "ui/check" }
                        }
                    }
                }
            }
        }
    }
    PriceNote { width: parent.width - 340; height: 104; align: Qt.AlignLeft; wrap: true }
    ActionButton { objectName: "Button_ClearAll"; anchors.bottom: parent.bottom; anchors.right: parent.right; width: 320; tone: "green"; labelKey: 2030006 }
}
