import QtQuick
import Engine
import Widgets

Item {
    objectName: "GoodsView"
    width: 480
    height: 64

    Attach { type: "GoodsView" }
    Chip { objectName: "Gold"; width: 218; icon: "items/gold" }
    TapArea {
        objectName: "Button_Diamond"
        x: 228
        width: 250
        height: parent.height

        Link { opens: "MainMenuView/Toggle_Shop" }
        Chip { objectName: "Diamond"; width: parent.width; icon: "items/diamond" }
        Box {
            x: 38
            y: 34
            width: 34
            height: 34
            radius: 17
            color: Theme.tones.green.top
            bottomColor: Theme.tones.green.bottom
            borderColor: Theme.outline
            borderWidth: 3

            Icon { anchors.centerIn: parent; size: 24; picture: "widgets/plus" }
        }
    }
}
