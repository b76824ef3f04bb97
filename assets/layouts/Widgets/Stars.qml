import QtQuick
import Engine

// A level as stars. StarList trims them to as many as the item has.
Row {
    id: stars

    property int count: 5
    property int size: 30

    objectName: "Stars"
    spacing: -size * 0.12

    Attach { type: "StarList" }
    Repeater {
        model: stars.count

        Icon {
            size: stars.size
            picture: "ui/star_empty"

            Attach { type: "Star" }
            Icon { objectName: "Star_Yellow"; size: stars.size; picture: "ui/star"; visible: false }
            Icon { objectName: "Star_Red"; size: stars.size; picture: "ui/star"; color: "#ff5566"; visible: false }
        }
    }
}
