import QtQuick
import Engine
import Widgets

// The altars of one grade. Every grade has the same kinds, in the same order.
ToggleGroup {
    width: parent.width
    height: parent.height

    Row {
        spacing: Theme.gapSmall

        Template {
            Tile {
                id: tile

                property int place: 0

                objectName: "Altar"
                width: 200
                height: 256

                Attach { type: "AltarToggleByKind" }
                Icon { x: 46; y: 8; size: 108; picture: "sanctuary/altar_" + ["attack", "life", "critical", "gold", "exp"][tile.place % 5] }
                Caption { objectName: "Text_Title"; x: 10; y: 112; width: 180; height: 54; size: Theme.tiny; color: Theme.text; wrap: true; lineSpacing: 0.8 }
                Amount { objectName: "Text_Level"; x: 10; y: 164; width: 180; height: 36; size: Theme.small; color: Theme.gold; textKey: 2030013 }
                Well {
                    objectName: "Price"; x: 14; y: 202; width: 172; height: 36; radius: 18
                    Icon { objectName: "Image"; x: 2; y: -2; size: 40 }
                    Caption { objectName: "Text_Price"; x: 42; width: 120; height: 36; size: Theme.tiny; color: Theme.text; textKey: 10017 }
                }
            }
        }
    }
}
