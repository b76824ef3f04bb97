import QtQuick
import Engine
import Widgets

// The skill bar above the tab bar: the auto switch, the five skills of the current deck, and the decks.
ViewRoot {
    view: "SkillUseDeckView"
    sortingLayer: View.Hud

    Item {
        x: 24
        y: 1592
        width: 1032
        height: 148

        Box { anchors.fill: parent; radius: Theme.radius + 6; color: Theme.glass }
        PointerArea { anchors.fill: parent }
        Item {
            objectName: "SkillAutoView"
            x: 10; y: 16; width: 116; height: 116

            Attach { type: "SkillAutoView" }
            Toggle {
                objectName: "Toggle_Auto"
                anchors.fill: parent
                grouped: false
                scale: pressed ? 0.92 : 1

                ClickSound {}
                Plate {
                    objectName: "On"
                    anchors.fill: parent; radius: width / 2; lip: 6; gloss: false; tone: "green"

                    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 6; size: 76; picture: "ui/auto" }
                }
                Plate {
                    objectName: "Off"
                    anchors.fill: parent; radius: width / 2; lip: 6; gloss: false; tone: "grey"; visible: false

                    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 6; size: 76; picture: "ui/auto"; grayscale: true }
                }
                Amount { y: 80; width: parent.width; height: 40; size: Theme.small; textKey: 2030020 }
            }
        }
        Row {
            x: 136
            y: 10
            spacing: 4

            Repeater {
                model: 5

                Item {
                    objectName: "Slot_" + (index + 1)
                    width: 128
                    height: 128

                    Attach { type: "SkillUseDeckSlot" }
                    TapArea {
                        objectName: "Button_Unequipped"
                        anchors.fill: parent

                        EmptyPlace { anchors.fill: parent; anchors.margins: 4 }
                    }
                    TapArea {
                        objectName: "Button_Equipped"
                        anchors.fill: parent
                        visible: false

                        Icon { objectName: "SkillIcon"; size: 128 }
                        Icon { objectName: "Cooldown"; size: 128; picture: "skills/cooldown"; fill: 0; fillMode: Image.CounterClockwise }
                        Heading { objectName: "Text_CoolTime"; anchors.fill: parent; size: Theme.title; textKey: 10001; visible: false }
                    }
                    Icon { objectName: "LockIcon"; anchors.centerIn: parent; size: 72; picture: "ui/lock"; visible: false }
                }
            }
        }
        Caption { x: 804; y: 8; width: 218; height: 38; size: Theme.tiny; textKey: 2110014 }
        TabStrip {
            objectName: "Decks"
            x: 804; y: 48; width: 218; height: 88

            TabButton { objectName: "Toggle_Deck1"; text: "1"; isOn: true }
            TabButton { objectName: "Toggle_Deck2"; text: "2" }
            TabButton { objectName: "Toggle_Deck3"; text: "3" }
        }
    }
}
