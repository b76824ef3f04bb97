import QtQuick
import Engine
import Widgets

Item {
    objectName: "Choice"
    width: 440
    height: 80

    Attach { type: "ConsoleChoice" }
    ActionButton { objectName: "Previous"; width: 70; height: 80; tone: "navy"; text: "‹" }
    Caption { objectName: "Chosen"; x: 76; width: parent.width - 152; height: 80; minSize: 12; color: Theme.text }
    ActionButton { objectName: "Next"; anchors.right: parent.right; width: 70; height: 80; tone: "navy"; text: "›" }
}
