import QtQuick
import Engine

// The sheet that a tab of the main menu raises over the lower half of the screen, with "Title" and "Button_CloseTab".
// Its children fill the padded inside: 1032 by 820 at the usual height.
ViewRoot {
    id: tab

    default property alias content: inside.data
    // What stands in the head, between the title and the cross: currency chips, a help button.
    property alias header: headerRow.data
    property alias titleKey: title.textKey
    property alias icon: emblem.picture
    property int panelTop: Theme.tabTop

    sortingLayer: View.Tabs
    visible: false

    Item {
        objectName: "Sheet"
        y: tab.panelTop
        width: parent.width
        height: Theme.tabBarTop - y

        PointerArea { anchors.fill: parent }
        Rectangle { anchors.fill: parent; anchors.topMargin: 80; color: Theme.panelShade }
        FieldCover { anchors.fill: parent; anchors.topMargin: 88 }
        Image { width: parent.width; height: 104; picture: "widgets/sheet_head"; stretch: true }
        Icon { id: emblem; x: 20; y: -26; size: picture ? 108 : 0 }
        Title {
            id: title

            objectName: "Title"
            x: emblem.x + emblem.width + 12
            y: 12
            width: headerRow.x - x - Theme.gap
            height: 70
            size: 46
            color: Theme.gold
            align: Qt.AlignLeft
        }
        Row {
            id: headerRow

            anchors.right: close.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: title.verticalCenter
            spacing: 12
        }
        Item {
            id: inside

            anchors.fill: parent
            anchors.margins: Theme.pad
            anchors.topMargin: 98
            anchors.bottomMargin: 12
        }
        CloseButton {
            id: close

            objectName: "Button_CloseTab"
            x: parent.width - width - 18
            y: 10
            size: 76

            Link { closes: tab.objectName }
        }
    }
}
