import QtQuick
import Engine

// Secondary text.
Label {
    size: Theme.small
    bold: true
    color: Theme.muted
}
