import QtQuick
import Engine
import Widgets

Popup {
    view: "RankingView"; titleKey: 2090025; panelHeight: 1440

    Caption { width: parent.width; height: 44; textKey: 2160010 }
    Well {
        y: 56; width: parent.width; height: parent.height - y - 190

        ScrollList {
            objectName: "List"
            anchors { fill: parent; margins: 12 }

            Template { RankingCard { objectName: "Card" } }
        }
        Spinner { objectName: "Loading"; visible: false; anchors.centerIn: parent }
        EmptyHint { visible: false; icon: "ui/ranking"; labelKey: 2160012 }
    }
    Caption { x: 20; y: parent.height - 176; width: 500; height: 44; align: Qt.AlignLeft; textKey: 2160011 }
    RankingCard { objectName: "MyCard"; x: 12; width: parent.width - 24; anchors.bottom: parent.bottom; highlighted: true }
}
