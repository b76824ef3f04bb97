import QtQuick
import Engine
import Widgets

ViewRoot {
    view: "BossHealthBarView"
    sortingLayer: View.Hud
    visible: false

    Bar { objectName: "Slider_Hp"; x: 300; y: 288; width: 500; height: 40; tone: "red"; value: 1 }
    Icon { x: 268; y: 270; size: 74; picture: "ui/boss" }
}
