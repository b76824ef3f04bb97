import QtQuick
import Engine
import Widgets

Popup {
    view: "RandomOptionView"
    titleKey: 2120050
    contentHeight: 1250

    ShownItem { id: shown; size: 180 }
    RoundButton { objectName: "Button_Odds"; x: parent.width - width - Theme.gap; y: 10; size: 96; icon: "ui/search"; labelKey: 2120051 }

    Column {
        y: shown.height + 4
        width: parent.width
        spacing: Theme.gapSmall

        Repeater { model: 5; OptionCard {} }
        Caption { width: parent.width; height: 48; size: Theme.tiny; textKey: 2120052 }
        Card {
            objectName: "Bonus"
            height: 124

            Icon { x: 16; y: 18; size: 80; picture: "ui/crown" }
            Caption { x: 112; y: 10; width: parent.width - x - 24; height: 44; color: Theme.gold; align: Qt.AlignLeft; textKey: 2120053 }
            Amount { objectName: "Text_Grade"; x: 112; y: 54; width: 480; height: 52; align: Qt.AlignLeft }
            Amount { objectName: "Text_Stat"; x: 600; y: 54; width: parent.width - x - 24; height: 52; align: Qt.AlignRight }
        }
    }
    Item {
        y: 978
        width: parent.width
        height: 92

        Body { x: Theme.gapSmall; width: 400; height: parent.height; size: Theme.small; align: Qt.AlignLeft; textKey: 2120054 }
        Item {
            objectName: "StopGrade"
            anchors.right: parent.right
            width: 460
            height: parent.height

            Attach { type: "StopGrade" }

            BrowseButton { size: 88 }
            Image {
                objectName: "GradeFrame"
                x: 100; width: parent.width - 2 * x; height: 88
                picture: "widgets/slot"; stretch: true; slice: 36

                Amount { objectName: "Text_Grade"; anchors.fill: parent; anchors.margins: 14 }
            }
            BrowseButton { size: 88; isRight: true }
        }
    }
    Item {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 136

        ActionButton { objectName: "Button_Auto"; width: 400; height: parent.height; tone: "blue"; icon: "ui/auto"; labelKey: 2030020 }
        ActionButton { objectName: "Button_Stop"; width: 400; height: parent.height; tone: "red"; labelKey: 2030021; visible: false }
        CostButton { objectName: "Button_Change"; anchors.right: parent.right; width: 460; height: parent.height; labelKey: 2120055 }
    }
}
