import QtQuick
import Engine

// One page of a tab or popup that is a view of its own. It fills its parent.
ViewRoot {
    anchors.fill: parent

    Attach { type: "TrackContentsEvent" }
}
