import QtQuick
import Engine
import Widgets

// The head of the main screen: the player, the currencies and the menu button.
View {
    sortingLayer: View.Hud

    Image { width: parent.width; height: 250; picture: "hud/top_shade"; stretch: true }
    PlayerView { x: Theme.gap; y: 12 }
    GoodsView { x: 462; y: 38 }
    RoundButton {
        objectName: "Button_Menu"
        x: parent.width - width - Theme.pad
        y: 20
        size: 100
        icon: "ui/menu"
        iconSize: 64

        Link { opens: "MenuGrid" }
        RedDot { name: "MENU"; offsetX: -8; offsetY: -8 }
    }
}
