import QtQuick
import Engine
import Widgets

// The selected item of a tab and its buttons, or a hint while nothing is selected.
Card {
    id: panel

    property alias hintKey: hint.textKey
    property alias hintIcon: hintIcon.picture
    property alias notOwnedKey: notOwned.textKey

    component ItemButton: ActionButton { width: 190; height: 84; textSize: Theme.small; tone: "blue" }

    objectName: "ItemPanel"
    height: 300

    Attach { type: "ItemPanel" }

    Item {
        objectName: "Diselected"
        anchors.fill: parent

        Icon { id: hintIcon; anchors.horizontalCenter: parent.horizontalCenter; y: 36; size: 140; opacity: 0.6 }
        Caption { id: hint; x: Theme.pad; y: 190; width: parent.width - 2 * x; height: 60; size: Theme.normal }
    }
    Item {
        objectName: "Selected"
        anchors.fill: parent
        visible: false

        StarSlot { objectName: "Preview"; x: 20; y: 16; size: 152; interactable: false; hasOverlay: false }
        Heading {
            objectName: "Text_ItemName"
            x: 190; y: 62; width: 330; height: 104
            size: Theme.large; wrap: true; align: Qt.AlignLeft; verticalAlign: Qt.AlignTop
        }
        Amount { objectName: "Text_ItemGrade"; x: 190; y: 18; width: 330; height: 44; size: Theme.small; align: Qt.AlignLeft }
        Item {
            x: 530; y: 16; width: parent.width - x - 20; height: 164

            StatsCard { lineHeight: 50 }
            Body { objectName: "Text_Description"; anchors.fill: parent; size: Theme.small; color: Theme.muted; align: Qt.AlignLeft }
        }
        Caption { id: notOwned; objectName: "NotOwned"; x: 20; y: buttons.y; width: parent.width - 40; height: 84 }
        Row {
            id: buttons

            anchors.right: parent.right
            anchors.rightMargin: 20
            y: 196
            spacing: 10

            ItemButton { objectName: "Button_CombineAll"; labelKey: 2120020; tone: "navy" }
            ItemButton { objectName: "Button_Combine"; labelKey: 2030032 }
            ItemButton { objectName: "Button_OptionChange"; labelKey: 2120021; tone: "purple" }
            ItemButton { objectName: "Button_OptionSlotOpen"; labelKey: 2173000; tone: "purple"; visible: false }
            ItemButton { objectName: "Button_Enchant"; labelKey: 446; tone: "gold" }
            ItemButton { objectName: "Button_Advancement"; labelKey: 443; tone: "gold" }
            ItemButton { objectName: "Button_AccEnchant"; labelKey: 447; tone: "gold" }
            ItemButton { objectName: "Button_Equip"; labelKey: 2030008; tone: "green"; sound: "Equip" }
            ItemButton { objectName: "Button_UnEquip"; labelKey: 2030009; tone: "red"; sound: "Unequip" }
            ItemButton { objectName: "Button_UseAll"; labelKey: 2120023; width: 260 }
            ItemButton { objectName: "Button_Use"; labelKey: 2120022; width: 260; tone: "gold" }
        }
    }
}
