import QtQuick
import Engine

// What the button or toggle that it is written in does to another element, named by its objectName or, for a view,
// by its layout file. The nearest element of that name is meant; "View/Element" reaches into another view.
Attach {
    type: "ViewLink"

    // A click opens this window, or switches this toggle on.
    property string opens
    // A click closes this window.
    property string closes
    // This page is shown exactly while the toggle is on.
    property string shows
}
