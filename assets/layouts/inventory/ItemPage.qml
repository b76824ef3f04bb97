import QtQuick
import Engine
import Widgets

// The page of one kind of item, named as in EItemTypes. It holds an ItemGrid.
Item {
    id: page

    required property string kind

    objectName: "Page_" + kind
    anchors.fill: parent

    Attach {
        type: "ItemPage"
        property string kind: page.kind
    }
}
