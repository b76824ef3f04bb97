import QtQuick
import Engine
import Widgets

// A card that can be chosen. Its children lie on the card.
Toggle {
    id: tile

    scale: pressed && usable ? 0.97 : 1

    ClickSound {}
    Card { height: tile.height; highlighted: tile.isOn }
}
