import QtQuick
import Engine

// A sunken area of a panel, behind a list or a block of values.
Box {
    radius: Theme.radius
    color: "#10122e"
    bottomColor: Theme.well
    borderColor: "#363d7c"
    borderWidth: 2
}
