import QtQuick
import Engine
import Widgets

// A kind's collection bonus: what its level gives, and the summed item levels on the way to the next.
Box {
    id: bonus

    objectName: "Bonus"
    width: parent.width
    height: 76
    radius: 18
    color: Theme.panel

    Attach { type: "CollectionBonus" }

    Icon { x: 10; anchors.verticalCenter: parent.verticalCenter; size: 60; picture: "ui/crown" }
    Amount { objectName: "Text_BonusLevel"; x: 80; y: 2; width: bar.x - x - 12; height: 40; size: Theme.small; align: Qt.AlignLeft; textKey: 2120010 }
    Caption { objectName: "Text_BonusStat"; x: 80; y: 38; width: bar.x - x - 12; height: 34; size: Theme.tiny; color: Theme.good; align: Qt.AlignLeft; textKey: 2120011 }
    Bar {
        id: bar

        objectName: "Slider"
        x: bonus.width * 0.52
        anchors.verticalCenter: parent.verticalCenter
        width: bonus.width - x - Theme.gap
        tone: "blue"
        labelKey: 2120012
    }
}
