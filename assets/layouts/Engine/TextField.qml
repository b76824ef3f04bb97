import QtQuick
import Engine

// One line of text that the player types. Qt's editor brings the caret, the clipboard and input methods.
TextFieldBase {
    id: field

    property alias text: input.text
    property alias maxLength: input.maximumLength
    property alias color: input.color
    property alias placeholderKey: placeholder.textKey
    property alias placeholderColor: placeholder.color
    property bool secret: false
    property int size: 36
    property int align: Qt.AlignLeft
    property real padding: 24
    readonly property bool editing: input.focus

    function positionAt(x: real): int { return input.positionAt(x, 0) }

    editor: input

    Item {
        anchors { fill: parent; leftMargin: field.padding; rightMargin: field.padding }

        Item {
            anchors.fill: parent
            // A centred caret would stand in the middle of the placeholder's words.
            opacity: field.editing && field.align === Qt.AlignHCenter ? 0 : 1
            visible: input.length === 0 && input.preeditText === ""

            Label {
                id: placeholder
                objectName: "Placeholder"
                anchors.fill: parent
                size: field.size
                align: field.align
                color: "#80ffffff"
            }
        }

        TextInput {
            id: input
            anchors.fill: parent
            clip: true
            color: "white"
            // Text that the game suggests is selected when editing begins; lantern gold says that typing replaces it.
            selectionColor: Qt.alpha("#ffd35c", 0.45)
            selectedTextColor: "white"
            font { family: field.fontFamily; pixelSize: field.size; hintingPreference: Font.PreferNoHinting }
            horizontalAlignment: field.align
            verticalAlignment: TextInput.AlignVCenter
            echoMode: field.secret ? TextInput.Password : TextInput.Normal
            onAccepted: field.submit()
        }
    }
}
