import QtQuick
import Engine
import Widgets

// A strip of tape for the boss warning. Its pattern repeats every 455 units, the distance that it scrolls.
Row {
    height: 52

    Repeater {
        model: 4

        Image {
            width: 455
            height: 52
            picture: "hud/warning_tape"
            stretch: true

            Amount { x: 190; width: 250; height: 50; size: Theme.small; elide: true; textKey: 2090044 }
        }
    }
}
