import QtQuick
import Engine

// The name of a window or a banner.
Label {
    size: Theme.title
    bold: true
    color: Theme.text
    outlineColor: Theme.outline
    outlineWidth: 5
}
