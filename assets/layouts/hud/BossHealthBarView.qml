import QtQuick
import Engine
import Widgets

ViewRoot {
    view: "BossHealthBarView"
    sortingLayer: View.Hud
    visible: false

    Bar { objectName: "Slider_Hp"; x: 230; y: 296; width: 650; height: 44; tone: "red"; value: 1 }
    Icon { x: 186; y: 274; size: 86; picture: "ui/boss" }
}
