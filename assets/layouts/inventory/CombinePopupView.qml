import QtQuick
import Engine
import Widgets

Popup {
    component Side: BareSlot {
        property alias countKey: count.textKey

        size: 200
        interactable: false

        Amount { objectName: "Text_Name"; anchors.horizontalCenter: parent.horizontalCenter; y: 208; width: 330; height: 52 }
        Amount { id: count; objectName: "Text_Count"; anchors.horizontalCenter: parent.horizontalCenter; y: 260; width: 330; height: 52 }
    }

    view: "CombinePopupView"
    titleKey: 2030032
    contentHeight: 900

    Body { objectName: "Text_Guide"; width: parent.width; height: 70; color: Theme.muted; textKey: 2120040 }
    Well {
        objectName: "CombineItemSlot"
        y: 84
        width: parent.width
        height: 372

        Attach { type: "CombineItemSlot" }

        Glow { anchors.centerIn: next; opacity: 0.55 }
        Side { objectName: "Current"; x: 150; y: 40; countKey: 2120041 }
        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 90; size: 100; picture: "ui/combine" }
        Side { id: next; objectName: "Next"; x: parent.width - 350; y: 40; countKey: 2120042 }
        Item {
            x: Theme.gap; y: 92; width: parent.width - 2 * x

            BrowseButton {}
            BrowseButton { isRight: true }
        }
        Sparks { objectName: "SuccessFX"; anchors.centerIn: next }
        Sparks { objectName: "FailedFX"; anchors.centerIn: next; picture: "fx/smoke"; color: Theme.muted; burst: 14; speed: 160; startSize: 130; endSize: 40 }
    }
    Item {
        objectName: "CountControl"
        y: 466
        width: parent.width

        Attach { type: "CombineItemCountControl" }

        Amount { objectName: "Text_Percentage"; width: parent.width; height: 56; color: Theme.good; textKey: 2120043 }
        Caption { objectName: "Text_CountMin"; y: 76; width: 90; height: 48; textKey: 10001 }
        KnobSlider { objectName: "Slider"; x: 130; y: 80; width: parent.width - 2 * x; wholeNumbers: true }
        Caption { objectName: "Text_CountMax"; x: parent.width - width; y: 76; width: 90; height: 48; textKey: 10001 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 164
            spacing: 12

            ActionButton { objectName: "Button_Min"; width: 136; height: 92; tone: "navy"; labelKey: 2030015; textSize: Theme.small }
            ActionButton { objectName: "Button_Minus01"; width: 110; height: 92; tone: "blue"; icon: "widgets/minus" }
            Well {
                width: 240
                height: 92

                Heading { objectName: "Text_CombineCount"; anchors.fill: parent; anchors.margins: 8; color: Theme.gold; textKey: 10001 }
            }
            ActionButton { objectName: "Button_Add01"; width: 110; height: 92; tone: "blue"; icon: "widgets/plus" }
            ActionButton { objectName: "Button_Max"; width: 136; height: 92; tone: "navy"; labelKey: 2030014; textSize: Theme.small }
        }
    }
    ActionButton {
        objectName: "Button_Combine"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 460
        height: 124
        labelKey: 2030032
    }
}
