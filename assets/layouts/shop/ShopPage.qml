import QtQuick
import Engine
import Widgets

// One page of the shop tab.
Well {
    anchors.fill: parent
    anchors.topMargin: 96
    anchors.bottomMargin: 44
    visible: false
}
