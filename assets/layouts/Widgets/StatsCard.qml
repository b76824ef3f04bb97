import QtQuick
import Engine

// The stat lines of an item. It is as high as the lines that are shown.
StatLines {
    objectName: "StatsCard"

    Attach { type: "StatsCard" }
}
