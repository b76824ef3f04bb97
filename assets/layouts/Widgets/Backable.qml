import QtQuick
import Engine

// Lets the back key press the button that it is written in.
Attach { type: "BackableButtonHelper" }
