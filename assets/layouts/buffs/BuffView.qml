import QtQuick
import Engine
import Widgets

ViewRoot {
    view: "BuffView"
    sortingLayer: View.Hud

    Flow {
        x: 24
        y: 150
        width: 240
        spacing: Theme.gapSmall

        BuffSlot { key: 1; picture: "buffs/gold" }
        BuffSlot { key: 2; picture: "buffs/exp" }
        BuffSlot { key: 3; picture: "buffs/speed" }
        BuffSlot { key: 4; picture: "buffs/move" }
        BuffSlot { key: 11; picture: "items/gold"; isHotTime: true }
        BuffSlot { key: 12; picture: "items/exp"; isHotTime: true }
    }
}
