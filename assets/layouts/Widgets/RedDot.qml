import QtQuick
import Engine

// Puts a red dot on the element that it is written in. RedDotSystem lights it by its name.
Attach {
    type: "RedDotElement"

    property string name
    property string parentName
    // "None", or "Show" or "Click" for a dot that goes out once it has been seen.
    property string disappearType: "None"
    property bool isLeft: false
    property real offsetX: 0
    property real offsetY: 0
}
