import QtQuick
import Engine
import Widgets

// A tool button with three pips, of which the current step's is lit.
ToolButton {
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 10
        spacing: 3

        Repeater {
            model: 3

            Box {
                width: 18
                height: 18
                radius: 9
                color: Theme.rim
                borderColor: Theme.outline
                borderWidth: 3

                Box { objectName: "Step" + index; x: 3; y: 3; width: 12; height: 12; radius: 6; color: Theme.gold }
            }
        }
    }
}
