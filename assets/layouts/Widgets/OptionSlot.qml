import QtQuick
import Engine

// One line of an item's random options. Its three states are "Lock", "None" and "Option".
Item {
    id: slot

    // The component, for a layout that builds on this one.
    property string type: "OptionSlot"
    // What stands at the end of a filled line.
    property alias trailing: end.data
    property alias trailingWidth: end.width
    readonly property int textSize: Math.min(Theme.normal, height * 0.56)

    width: parent ? parent.width : 0
    height: 56

    Attach { type: slot.type }
    Item {
        objectName: "Lock"
        anchors.fill: parent
        visible: false

        Well { anchors.fill: parent; radius: 14 }
        Icon { id: padlock; x: 12; anchors.verticalCenter: parent.verticalCenter; size: slot.textSize * 1.4; picture: "ui/lock" }
        Caption { objectName: "Text_Lock"; anchors.fill: parent; anchors.leftMargin: padlock.width + 24; anchors.rightMargin: 12; size: slot.textSize; align: Qt.AlignLeft }
    }
    Item {
        objectName: "None"
        anchors.fill: parent

        Well { anchors.fill: parent; radius: 14 }
        Caption { anchors.fill: parent; size: slot.textSize; textKey: 2100042 }
    }
    Item {
        objectName: "Option"
        anchors.fill: parent
        visible: false

        Well { anchors.fill: parent; radius: 14; borderColor: Theme.rim }
        Amount { id: grade; objectName: "Text_Grade"; x: 16; width: slot.width * 0.26; height: parent.height; size: slot.textSize; align: Qt.AlignLeft }
        Amount { objectName: "Text_Stat"; anchors.fill: parent; anchors.leftMargin: grade.width + 24; anchors.rightMargin: end.width + 16; size: slot.textSize; align: Qt.AlignRight }
        Item { id: end; anchors.right: parent.right; height: parent.height }
    }
}
