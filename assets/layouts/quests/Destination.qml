import QtQuick
import Engine

// Where some kinds of goal are worked on: the layout of CompletionDestination.
Item {
    id: destination

    // Names of completion types.
    property var goals
    // The windows and toggles on the way there, as a Link names them. A card of a list is scrolled to.
    property var opens
    property bool stageOnly: false

    Attach {
        type: "CompletionDestination"
        property var goals: destination.goals
        property var opens: destination.opens
        property bool stageOnly: destination.stageOnly
    }
}
