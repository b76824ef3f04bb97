import QtQuick
import Engine
import Widgets

// A tile of the menu grid. It puts the grid away and opens a window; its red dot also lights the menu button's.
TapArea {
    id: entry

    property alias icon: image.picture
    property alias labelKey: label.textKey
    property string opens
    property string dot
    property bool stageOnly: false

    width: 176
    height: 168

    Link { opens: entry.opens; closes: "MenuGrid" }
    RedDot { name: entry.dot; parentName: "MENU"; offsetX: -8; offsetY: -8 }
    Attach { type: "TrackButtonEvent" }
    Attach { type: "HiderByScence"; property bool isHideDungeonScene: entry.stageOnly }
    Card { anchors.fill: parent }
    Icon { id: image; anchors.horizontalCenter: parent.horizontalCenter; y: 12; size: 98 }
    Amount { id: label; x: 10; y: 110; width: parent.width - 20; height: 42; size: Theme.small }
}
