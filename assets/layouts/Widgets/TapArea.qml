import QtQuick
import Engine

// A button without a look of its own, which sounds and shrinks under the finger: wrap it around a slot or a card.
Button {
    property alias sound: clickSound.soundType
    property real pressedScale: 0.95

    control: "BetterButton"
    scale: pressed && usable ? pressedScale : 1

    ClickSound { id: clickSound }
}
