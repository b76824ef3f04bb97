import QtQuick
import Engine

// The veil over what is not open yet. It takes the taps; its label "Text_Lock" can name the condition.
Button {
    id: cover

    property alias radius: veil.radius
    property alias labelKey: label.textKey
    property alias text: label.text
    // Moves the padlock off the centre, for a small button whose name sits under its picture.
    property real shift: 0
    readonly property bool wide: width > 2.5 * height

    objectName: "Lock"
    anchors.fill: parent
    z: 50

    Box {
        id: veil

        anchors.fill: parent
        radius: Theme.radius
        color: Theme.veil
    }
    // Keeps the words of the covered card from showing through the condition.
    Box {
        visible: label.text !== "" && cover.width > 400
        anchors.centerIn: notice
        width: Math.min(cover.width, notice.width + 2 * Theme.pad)
        height: Math.min(cover.height, notice.height + (cover.wide ? 0 : 2 * Theme.gap))
        radius: Theme.radius
        color: Theme.night
    }
    Grid {
        id: notice

        anchors.centerIn: parent
        anchors.verticalCenterOffset: cover.shift
        columns: cover.wide ? 2 : 1
        spacing: label.text ? Theme.gapSmall : 0
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        Icon {
            size: Math.min(76, cover.height * 0.56)
            picture: "ui/lock"
        }
        Item {
            width: label.text ? label.width : 0
            height: label.text ? label.height : 0

            Amount {
                id: label

                objectName: "Text_Lock"
                maxWidth: cover.width - (cover.wide ? 130 : 20)
                size: cover.wide ? Theme.normal : Theme.small
            }
        }
    }
}
