import QtQuick
import Engine
import Widgets

TabPanel {
    view: "DrawingTabView"
    titleKey: 2100100
    icon: "ui/tab_summon"

    ScrollList {
        anchors.fill: parent

        DrawingCard { objectName: "Card_Weapon"; art: "weapon" }
        DrawingCard { objectName: "Card_Equipment"; art: "armor" }
        DrawingCard { objectName: "Card_Accessorie"; art: "accessory"; ContentLock { key: 11 } }
        DrawingCard { objectName: "Card_Artifact"; art: "artifact"; ContentLock { key: 10 } }
        DrawingCard { objectName: "Card_Pet"; art: "pet"; ContentLock { key: 22 } }
    }
}
