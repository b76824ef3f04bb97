import QtQuick
import Engine

// Running text. It wraps when it is given a width.
Label {
    size: Theme.normal
    color: Theme.text
    wrap: true
}
