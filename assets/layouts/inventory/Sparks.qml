import QtQuick
import Engine
import Widgets

// A burst that C++ plays for a result.
Particles {
    playOnEnable: false
    color: Theme.gold
    burst: 28
    lifetime: 0.7
    speed: 420
    spread: 360
    startSize: 70
    endSize: 8
}
