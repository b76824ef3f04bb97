import QtQuick
import Engine
import Widgets

Page {
    view: "GrowthAdvancementTabView"

    Caption { id: hint; width: parent.width; height: 68; textKey: 2100032; wrap: true }
    Well {
        anchors.fill: parent
        anchors.topMargin: hint.height + 12

        ScrollArea {
            objectName: "Steps"
            anchors.fill: parent
            anchors.margins: 12
            horizontal: true
            vertical: false

            Row {
                objectName: "Content"
                spacing: Theme.gap

                Template { AdvancementCard {} }
            }
        }
    }
}
