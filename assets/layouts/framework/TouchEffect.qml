import QtQuick
import Engine
import Widgets

View {
    sortingLayer: View.Overlay
    blocksPointer: false

    Particles {
        objectName: "Sparks"
        color: Theme.gold
        burst: 8
        rate: 24
        loop: true
        playOnEnable: false
        lifetime: 0.45
        speed: 170
        spread: 360
        startSize: 34
        endSize: 4

        Attach { type: "TouchEffect" }
    }
}
