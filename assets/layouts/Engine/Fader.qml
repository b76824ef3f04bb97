import QtQuick
import Engine

// A plain cover that ScreenFader fades in and out by its faderId.
FaderBase {
    property alias color: cover.color

    anchors.fill: parent

    Rectangle { id: cover; anchors.fill: parent; color: "black" }
}
