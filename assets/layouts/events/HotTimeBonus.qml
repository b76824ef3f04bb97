import QtQuick
import Engine
import Widgets

// One of hot time's two buffs.
Card {
    property alias icon: image.picture

    width: 346
    height: 150

    Icon { id: image; x: 14; y: 20; size: 104 }
    Caption { objectName: "Text_Name"; x: 124; y: 18; width: 210; height: 44 }
    Title { objectName: "Text_Value"; x: 124; y: 60; width: 210; height: 66; textKey: 2130131; color: Theme.good }
}
