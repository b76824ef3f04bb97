import QtQuick
import Engine

// The square frame of an item, skill or pet: "GradeFrame", to be tinted with the grade's colour, and "ItemIcon".
Item {
    id: slot

    property int size: 160
    property int grade: 1
    property alias icon: image.picture

    width: size
    height: size

    Image {
        objectName: "GradeFrame"
        anchors.fill: parent
        picture: "widgets/slot"
        color: Theme.grades[slot.grade]

        Icon {
            id: image

            objectName: "ItemIcon"
            anchors.centerIn: parent
            size: slot.width * 0.74
        }
    }
}
