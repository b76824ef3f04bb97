import QtQuick
import Engine
import Widgets

Popup {
    view: "BoxUsePopupView"
    titleKey: 2120060
    contentHeight: 700

    ShownItem { id: shown }
    Well {
        y: shown.height + Theme.gap
        width: parent.width
        height: 232

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            spacing: 12

            Title { objectName: "Text_Counter"; width: 110; height: 76; color: Theme.gold; align: Qt.AlignRight; textKey: 10001 }
            Caption { objectName: "Text_CountMax"; y: 6; width: 130; height: 70; size: Theme.large; align: Qt.AlignLeft; textKey: 2120061 }
        }
        ActionButton { objectName: "Button_Min"; x: 20; y: 112; width: 136; height: 92; tone: "navy"; labelKey: 2030015; textSize: Theme.small }
        KnobSlider { objectName: "Slider"; x: 206; y: 136; width: parent.width - 2 * x; wholeNumbers: true }
        ActionButton { objectName: "Button_Max"; x: parent.width - width - 20; y: 112; width: 136; height: 92; tone: "navy"; labelKey: 2030014; textSize: Theme.small }
    }
    Row {
        anchors.bottom: parent.bottom
        spacing: 15

        ActionButton { objectName: "Button_Cancle"; width: 286; height: 116; tone: "navy"; labelKey: 2030001; sound: "Close" }
        ActionButton { objectName: "Button_UseAuto"; width: 286; height: 116; tone: "blue"; icon: "ui/auto"; labelKey: 2030020 }
        ActionButton { objectName: "Button_Use"; width: 286; height: 116; labelKey: 2120022 }
    }
}
