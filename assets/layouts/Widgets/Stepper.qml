import QtQuick
import Engine

// A number with buttons that step it and that jump to its ends.
Item {
    id: stepper

    width: 720
    height: 92

    Attach { type: "Stepper" }
    Row {
        spacing: 12

        ActionButton { objectName: "Button_Min"; width: 124; height: stepper.height; tone: "navy"; labelKey: 2030015; textSize: Theme.small }
        ActionButton { objectName: "Button_Down"; width: 100; height: stepper.height; tone: "blue"; icon: "widgets/minus" }
        Well {
            width: stepper.width - 2 * (124 + 100) - 4 * 12
            height: stepper.height

            Heading { objectName: "Text_Value"; anchors.fill: parent; anchors.margins: 8; color: Theme.gold; text: "0" }
        }
        ActionButton { objectName: "Button_Up"; width: 100; height: stepper.height; tone: "blue"; icon: "widgets/plus" }
        ActionButton { objectName: "Button_Max"; width: 124; height: stepper.height; tone: "navy"; labelKey: 2030014; textSize: Theme.small }
    }
}
