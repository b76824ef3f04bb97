import QtQuick
import Engine
import Widgets

Popup {
    view: "StageTabView"
    titleKey: 2090023
    contentHeight: 1340

    RoundButton { objectName: "Button_Prev"; y: 6; size: 100; tone: "blue"; icon: "ui/arrow_left"; iconSize: 60 }
    Title { objectName: "Text_Chapter"; x: 120; width: parent.width - 240; height: 66; color: Theme.gold }
    Caption { objectName: "Text_ChapterName"; x: 120; y: 66; width: parent.width - 240; height: 44 }
    RoundButton { objectName: "Button_Next"; x: parent.width - width; y: 6; size: 100; tone: "blue"; icon: "ui/arrow_right"; iconSize: 60 }
    // No higher than four cards, as only five exist.
    Well {
        y: 128
        width: parent.width
        height: 1090

        ScrollArea {
            id: list

            objectName: "List"
            anchors.fill: parent
            anchors.margins: 10

            Item {
                objectName: "Cards"
                width: list.width

                Template { StageCard { objectName: "Card" } }
            }
            ScrollHint { area: list }
        }
    }
    Row {
        anchors.bottom: parent.bottom
        spacing: Theme.gap

        ActionButton { objectName: "Button_ShowRepeat"; width: 436; tone: "blue"; icon: "ui/repeat"; labelKey: 2090083; textSize: Theme.normal }
        ActionButton { objectName: "Button_ShowChallenge"; width: 436; icon: "ui/swords"; labelKey: 2090084; textSize: Theme.normal }
    }
}
