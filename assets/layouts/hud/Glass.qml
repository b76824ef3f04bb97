import QtQuick
import Engine
import Widgets

// The see-through ground of what lies over the field.
Box {
    radius: Theme.radius
    color: Theme.glass
    borderColor: Qt.alpha(Theme.rim, 0.7)
    borderWidth: 2
}
