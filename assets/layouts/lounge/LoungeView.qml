import QtQuick
import Engine
import Widgets

// The lounge's round button, to be placed among the HUD's.
Item {
    property alias size: button.size
    objectName: "LoungeView"
    width: button.width
    height: button.height
    Attach { type: "LoungeView" }
    RoundButton { id: button; objectName: "LoungeButton"; icon: "ui/lounge"; labelKey: 2040100 }
}
