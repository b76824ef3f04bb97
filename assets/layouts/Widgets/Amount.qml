import QtQuick
import Engine

// A number or a short word, outlined so that it reads on any ground.
Label {
    size: Theme.normal
    bold: true
    color: Theme.text
    outlineColor: Theme.outline
    outlineWidth: 4
}
