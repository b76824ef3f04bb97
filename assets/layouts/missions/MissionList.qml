import QtQuick
import Engine
import Widgets

// The missions of one kind: the layout of MissionList.
Item {
    anchors.fill: parent
    anchors.margins: 12

    Attach { type: "MissionList" }

    ScrollList {
        anchors.fill: parent

        Template { MissionCard { objectName: "MissionCard" } }
    }
}
