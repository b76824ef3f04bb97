import QtQuick
import Engine

// The sound of the control that it is written in.
Attach {
    type: "SelectableSoundRequester"

    property string soundType: "Click"
    property string playType: "Up"
}
