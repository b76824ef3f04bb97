import QtQuick
import Engine
import Widgets

Popup {
    view: "DrawingPerTablePopupView"
    titleKey: 2100111
    panelWidth: 860
    contentHeight: 800

    RoundButton { objectName: "Button_Prev"; size: 96; icon: "ui/arrow_left" }
    Heading { objectName: "Text_Main"; x: 112; width: parent.width - 2 * x; height: 96; color: Theme.gold }
    RoundButton { objectName: "Button_Next"; anchors.right: parent.right; size: 96; icon: "ui/arrow_right" }
    Well {
        y: 116
        width: parent.width
        height: 556

        Column {
            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: Theme.gapSmall

            Repeater {
                model: [["Normal", 10067], ["Magic", 10068], ["Rare", 10069], ["Hero", 10070], ["Legend", 10071], ["God", 10072]]

                Box {
                    required property var modelData
                    required property int index
                    readonly property color gradeColor: Theme.grades[index + 1]

                    objectName: modelData[0]
                    width: parent.width
                    height: 80
                    radius: 16
                    color: Qt.alpha(gradeColor, 0.18)

                    Icon { x: 14; y: 12; size: 56; picture: "fx/star"; color: parent.gradeColor }
                    Amount { x: 84; width: 360; height: parent.height; color: parent.gradeColor; textKey: parent.modelData[1]; align: Qt.AlignLeft }
                    Amount { objectName: "Text_Percent"; x: parent.width - 280; width: 256; height: parent.height; align: Qt.AlignRight }
                }
            }
        }
    }
    ActionButton {
        objectName: "Button_Detail"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 480
        tone: "blue"
        icon: "ui/language"
        labelKey: 2100112
    }
}
