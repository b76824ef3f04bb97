import QtQuick
import Engine
import Widgets

// How many levels one press buys.
TabStrip {
    objectName: "Amounts"
    width: 420
    height: 68

    TabButton { objectName: "Button_x1"; text: "x1"; tone: "blue"; isOn: true }
    TabButton { objectName: "Button_x10"; text: "x10"; tone: "blue" }
    TabButton { objectName: "Button_x100"; text: "x100"; tone: "blue" }
}
