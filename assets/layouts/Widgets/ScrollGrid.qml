import QtQuick
import Engine

// A scrolling grid of slots or tiles, the children of "Content". Tiles that are `cellWidth` wide fill it exactly.
ScrollArea {
    id: area

    default property alias items: grid.data
    property alias columns: grid.columns
    property alias spacing: grid.spacing
    property alias rowSpacing: grid.rowSpacing
    property alias topPadding: grid.topPadding
    property alias bottomPadding: grid.bottomPadding
    readonly property int cellWidth: (width - 2 * grid.padding - spacing * (columns - 1)) / columns

    content: grid

    Grid {
        id: grid

        objectName: "Content"
        width: area.width
        padding: 12
        columns: 5
        spacing: Theme.gap
    }
    ScrollHint { area: area }
}
