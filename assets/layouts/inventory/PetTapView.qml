import QtQuick
import Engine
import Widgets

TabPanel {
    view: "PetTapView"
    titleKey: 2090003
    icon: "ui/tab_pets"
    panelTop: 740
    header: [Chip { objectName: "Chip_OriginStone"; icon: "items/origin_stone"; labelKey: 10001 }]

    ItemPanel { id: panel; hintIcon: "ui/tab_pets"; hintKey: 2120016; notOwnedKey: 2120017 }
    Box {
        id: deck

        objectName: "Deck"
        y: panel.height + Theme.gapSmall
        width: parent.width
        height: 148
        radius: 18
        color: Theme.panel

        Amount { x: 20; y: 10; width: 290; height: 50; color: Theme.gold; align: Qt.AlignLeft; textKey: 2120018 }
        Caption { x: 20; y: 60; width: 290; height: 78; size: Theme.tiny; wrap: true; align: Qt.AlignLeft; verticalAlign: Qt.AlignTop; textKey: 2120019 }
        Row {
            x: 324
            y: 14
            spacing: 26

            Repeater {
                model: 5

                Well {
                    objectName: "Place"
                    width: 116
                    height: 116
                    radius: 20

                    Attach { type: "EquipPetSlot" }

                    Icon { anchors.centerIn: parent; size: 64; picture: "ui/tab_pets"; grayscale: true; opacity: 0.25 }
                    BareSlot {
                        objectName: "Pet"
                        size: 116
                        visible: false

                        Stars { anchors.horizontalCenter: parent.horizontalCenter; y: 104; count: 6; size: 22 }
                        RoundButton { objectName: "Button_UnEquip"; x: 80; y: -14; size: 54; tone: "red"; icon: "widgets/cross"; iconSize: 26; sound: "Unequip" }
                    }
                }
            }
        }
    }
    Item {
        y: deck.y + deck.height + Theme.gapSmall
        width: parent.width
        height: parent.height - y

        ItemPage {
            kind: "Pet"

            CollectionBonus { id: bonus }
            Well { anchors.fill: grid }
            ItemGrid {
                id: grid

                y: bonus.height + Theme.gapSmall
                spacing: 30

                Template { StarSlot { objectName: "Slot"; size: grid.cellWidth } }
            }
        }
    }
}
