import QtQuick
import Engine
import Widgets

// The list of a page, down to the page's foot. Its child is the Template of "Slot".
ScrollGrid {
    objectName: "List"
    width: parent.width
    height: parent.height - y
    columns: 6
}
