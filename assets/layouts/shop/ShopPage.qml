import QtQuick
import Engine
import Widgets

// One page of the shop tab. A page of products that cost real money has a PriceNote under it.
Well {
    anchors.fill: parent
    anchors.topMargin: 96
    anchors.bottomMargin: 44
    visible: false
}
