import QtQuick
import Engine
import Widgets

// Edits the three skill decks: the deck's five places above, the active skills to choose from below.
Popup {
    view: "SkillEquipPopupView"
    titleKey: 2110005
    contentHeight: 1270

    TabStrip {
        objectName: "Decks"

        TabButton { objectName: "Toggle_Deck1"; labelKey: 2110011; isOn: true }
        TabButton { objectName: "Toggle_Deck2"; labelKey: 2110012 }
        TabButton { objectName: "Toggle_Deck3"; labelKey: 2110013 }
    }
    Well {
        y: 96
        width: parent.width
        height: 212

        Row {
            anchors.centerIn: parent
            spacing: 22

            Repeater {
                model: 5

                Item {
                    objectName: "Place_" + (index + 1)
                    width: 150
                    height: 180

                    Attach { type: "EquipSkillSlot" }
                    EmptyPlace { width: 150; height: 150 }
                    TapArea {
                        objectName: "Button_UnEquip"
                        anchors.fill: parent
                        sound: "Unequip"
                        visible: false

                        Attach { type: "SkillSlot" }
                        SkillTile { size: 150 }
                        Stars { anchors.horizontalCenter: parent.horizontalCenter; y: 152; count: 6; size: 28 }
                        Plate {
                            x: 112; y: -10; width: 48; height: 48; radius: 24; lip: 3; tone: "red"; gloss: false

                            Icon { anchors.centerIn: parent; size: 28; picture: "widgets/minus" }
                        }
                    }
                }
            }
        }
    }
    Caption { y: 314; width: parent.width; height: 50; textKey: 2110006 }
    Well {
        y: 370
        width: parent.width
        height: 778

        Grid {
            objectName: "Skills"
            anchors.centerIn: parent
            columns: 2
            spacing: Theme.gapSmall

            Repeater {
                model: 12

                SkillCard {
                    objectName: "Skill_" + (index + 1); width: 428; height: 119; sound: "Equip"

                    Box {
                        objectName: "Equipped"
                        anchors.fill: parent
                        radius: Theme.radius
                        color: "transparent"
                        borderColor: Theme.good
                        borderWidth: 5
                        visible: false

                        Plate {
                            x: parent.width - 66; y: 54; width: 50; height: 50; radius: 25; lip: 3; tone: "green"; gloss: false

                            Icon { anchors.centerIn: parent; size: 32; picture: "widgets/tick" }
                        }
                    }
                }
            }
        }
    }
    ActionButton { objectName: "Button_Confirm"; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; width: 400; labelKey: 2110007 }
}
