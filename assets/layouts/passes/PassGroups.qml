import QtQuick
import Engine
import Widgets

// The name of one pass type and the toggles of its five groups.
Item {
    id: row

    // As in EPassType.
    required property string type
    property alias icon: image.picture
    property alias nameKey: name.textKey
    property string parentDot
    property bool isFirst: false

    width: parent.width
    height: 72

    Icon { id: image; y: 2; size: 64 }
    Amount { id: name; x: 74; width: 250; height: 68; size: Theme.small; align: Qt.AlignLeft }
    Repeater {
        model: 5

        TabButton {
            objectName: "Tap_Pass_" + row.type + (index + 1)
            x: row.width - (5 - index) * 112 + 8
            width: 104
            height: 72
            tone: "blue"
            text: ["I", "II", "III", "IV", "V"][index]
            isOn: row.isFirst && index === 0

            RedDot { name: "pass_" + row.type + "_group0" + (index + 1); parentName: row.parentDot }
        }
    }
}
