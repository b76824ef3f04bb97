import QtQuick
import Engine

// The thumb at the right edge of a ScrollArea that has more than it shows.
Box {
    required property ScrollArea area

    visible: area.visibleShare < 1
    x: area.width - width
    y: (area.height - height) * Math.max(0, Math.min(1, area.position))
    width: 6
    height: Math.max(48, area.height * area.visibleShare)
    radius: 3
    color: Qt.alpha(Theme.muted, 0.45)
}
