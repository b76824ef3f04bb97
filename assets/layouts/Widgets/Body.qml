import QtQuick
import Engine

// Running text. It wraps when it is given a width.
Label {
    size: Theme.normal
    bold: true
    color: Theme.text
    wrap: true
}
