import QtQuick
import Engine
import Widgets
import "../shop"

// What both pages of the guide-quest window share: five bonuses along a bar, and seven days of quests.
Page {
    id: page

    // The tab's red dot.
    required property string dot
    // The player's login days; the later days show a lock.
    property int openDays: 1

    Card {
        height: 216
        tone: "purple"

        Title { objectName: "Text_ClearCount"; x: 16; y: 36; width: 150; height: 84; size: Theme.huge; color: Theme.gold; textKey: 10001 }
        Body { x: 16; y: 120; width: 150; height: 68; size: Theme.tiny; textKey: 2140302 }
        Bar { id: bar; objectName: "Bar_Bonus"; x: 180; y: 148; width: parent.width - x - 76; height: 34 }
        Repeater {
            model: 5

            TapArea {
                objectName: "Button_Bonus" + (index + 1)
                x: bar.x + bar.width * (index + 1) / 5 - width / 2
                y: 22
                width: 108
                height: 108

                Attach { type: "GuideQuestBonus" }
                Glow { objectName: "Glow"; size: 200; visible: false }
                RewardIcon {}
                ClaimedMark { objectName: "Select" }
                Box {
                    x: (parent.width - width) / 2; y: 118
                    width: 64; height: 50; radius: 25
                    color: Theme.night; borderColor: Theme.gold; borderWidth: 3

                    Amount { objectName: "Text_Goal"; anchors.fill: parent; size: Theme.small; textKey: 10001 }
                }
            }
        }
    }
    TabStrip {
        objectName: "Days"
        y: 236

        Repeater {
            model: 7

            TabButton {
                objectName: "Toggle_Day" + (index + 1)
                tone: "blue"
                isOn: index === 0

                Amount { x: 8; y: 4; width: parent.width - 16; height: 70; size: Theme.small; textKey: 2140311 + index }
                Icon { visible: index >= page.openDays; x: -4; y: -10; size: 40; picture: "ui/lock" }
                Link { shows: "List_Day" + (index + 1) }
                RedDot { name: page.dot + "_DAY_0" + (index + 1); parentName: page.dot }
            }
        }
    }
    Well {
        y: 336
        width: parent.width
        height: parent.height - y - 128

        Repeater {
            model: 7

            Item {
                objectName: "List_Day" + (index + 1)
                anchors.fill: parent
                anchors.margins: 12

                Attach { type: "GuideQuestDay" }
                ScrollList {
                    anchors.fill: parent

                    Template { MissionCard { objectName: "MissionCard" } }
                }
            }
        }
    }
    Caption { anchors.bottom: parent.bottom; width: parent.width - 340; height: 104; textKey: 2140303; align: Qt.AlignLeft; wrap: true }
    ActionButton { objectName: "Button_ReceiveAll"; anchors.bottom: parent.bottom; anchors.right: parent.right; width: 320; labelKey: 2030006 }
}
