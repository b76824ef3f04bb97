import QtQuick
import Engine

// Covers the change from one stage to the next. It lies under the HUD, so that the player can go on with what is open.
View {
    sortingLayer: View.Joystick
    sortingOrder: 1

    Fader { objectName: "Cover"; faderId: 101; color: "#0d0b1f" }
}
