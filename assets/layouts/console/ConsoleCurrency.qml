import QtQuick
import Engine
import Widgets

ConsoleRow {
    ActionButton { objectName: "Multiply"; width: 120; height: 80; tone: "blue"; text: "×" + factor.value.toFixed(1) }
    Item {
        width: 304
        height: 80

        KnobSlider { id: factor; objectName: "Factor"; anchors.centerIn: parent; width: 240; maxValue: 10; value: 2 }
    }
    ConsoleInput { text: "100000" }
}
