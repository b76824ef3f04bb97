import QtQuick
import Engine
import Widgets
import "../shop"

// One attendance book under a banner: the layout of AttendancePage.
Item {
    id: page

    required property int book
    property int columns: 4
    property string picture
    property int headingKey
    property int noteKey

    anchors.fill: parent

    Attach { type: "AttendancePage"; property int book: page.book }

    Card {
        id: banner

        height: well.y - Theme.gap
        tone: "purple"
        readonly property bool isTall: height > 300

        Item {
            id: emblem

            x: banner.isTall ? (parent.width - width) / 2 : 24
            y: banner.isTall ? 30 : (parent.height - height) / 2 - 4
            width: banner.isTall ? parent.height - 210 : 130
            height: width

            Glow { size: parent.width * 1.5 }
            Icon { size: parent.width; picture: page.picture }
        }
        Column {
            x: banner.isTall ? 40 : 180
            y: parent.height - (banner.isTall ? 176 : 168)
            width: parent.width - x - 40

            Heading { width: parent.width; height: 60; textKey: page.headingKey; color: Theme.gold; align: banner.isTall ? Qt.AlignHCenter : Qt.AlignLeft }
            Body { width: parent.width; height: 84; size: Theme.small; textKey: page.noteKey; align: banner.isTall ? Qt.AlignHCenter : Qt.AlignLeft }
        }
    }
    Well {
        id: well

        y: parent.height - 128 - height
        width: parent.width
        height: page.columns > 4 ? 716 : 520

        Flow {
            id: grid

            readonly property real cellWidth: Math.floor((width - spacing * (page.columns - 1)) / page.columns)

            x: 12; y: 12
            width: parent.width - 24
            spacing: Theme.gapSmall

            Template {
                Card {
                    objectName: "Day"
                    // The grand prize of a week fills what is left of its row.
                    width: page.columns === 4 && Positioner.index === 6 ? 2 * grid.cellWidth + grid.spacing : grid.cellWidth
                    height: page.columns > 4 ? 167 : 244

                    Attach { type: "AttendanceElement" }
                    Amount { objectName: "Text_Day"; x: 8; y: 8; width: parent.width - 16; height: parent.height * 0.2; size: height * 0.7; textKey: 2140100 }
                    RewardIcon {
                        x: (parent.width - width) / 2
                        y: parent.height * 0.28
                        size: parent.height * 0.6

                        ClaimedMark { objectName: "RewardDay_Complete" }
                    }
                    // A stamp on the corner of a claimed day's reward.
                    Icon {
                        objectName: "Focus"
                        x: (parent.width + parent.height * 0.6) / 2 - width * 0.75
                        y: parent.height * 0.28 - height * 0.2
                        size: parent.height * 0.18
                        picture: "ui/check"
                        visible: false
                    }
                }
            }
        }
    }
    ActionButton { objectName: "Button_Receive"; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; width: 340; labelKey: 2030005 }
}
