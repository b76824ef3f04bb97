import QtQuick
import Engine

// The root of a view's layout; `view` names its C++ class.
View {
    id: root

    required property string view

    objectName: view

    Attach { type: root.view }
}
