import QtQuick
import Engine
import Widgets

ViewRoot {
    view: "LoadingRectView"
    sortingLayer: View.Loading
    visible: false

    Dimmer { interactable: false }
    Spinner { anchors.centerIn: parent; size: 180 }
}
