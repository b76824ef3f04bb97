import QtQuick
import Engine

// A row of TabButtons of equal width, of which one is on.
ToggleGroup {
    default property alias tabs: row.data

    control: "BetterToggleGroup"
    width: parent ? parent.width : 0
    height: 84

    Row {
        id: row

        readonly property int count: Math.max(1, Array.from(children).filter(child => "isOn" in child).length)
        readonly property real tabWidth: (width - spacing * (count - 1)) / count

        anchors.fill: parent
        spacing: Theme.gapSmall
    }
}
