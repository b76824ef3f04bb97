import QtQuick
import Engine

// A scrolling column of cards. They are the children of "Content".
ScrollArea {
    id: area

    default property alias items: column.data
    property alias spacing: column.spacing

    content: column

    Column {
        id: column

        objectName: "Content"
        width: area.width
        spacing: 12
    }
    ScrollHint { area: area }
}
