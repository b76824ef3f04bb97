import QtQuick
import Engine

// The name of a card or a section.
Label {
    size: Theme.large
    bold: true
    color: Theme.text
    outlineColor: Theme.outline
    outlineWidth: 4
}
