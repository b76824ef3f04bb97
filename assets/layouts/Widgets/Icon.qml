import QtQuick
import Engine

// A square picture.
Image {
    property int size: 64

    width: size
    height: size
}
