import QtQuick
import Engine
import Widgets

// A place of a deck that holds no skill.
Box {
    radius: width * 0.175
    color: Theme.glass
    borderColor: Theme.rim
    borderWidth: 3

    Icon { anchors.centerIn: parent; size: parent.width * 0.36; picture: "widgets/plus"; color: Theme.rim }
}
