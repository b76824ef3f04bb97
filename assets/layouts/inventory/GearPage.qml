import QtQuick
import Engine
import Widgets

ItemPage {
    visible: false

    CollectionBonus { id: bonus }
    Well { anchors.fill: grid }
    ItemGrid {
        id: grid

        y: bonus.height + Theme.gapSmall

        Template { ItemSlot { objectName: "Slot"; size: grid.cellWidth } }
    }
}
