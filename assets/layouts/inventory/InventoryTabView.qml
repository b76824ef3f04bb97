import QtQuick
import Engine
import Widgets

TabPanel {
    view: "InventoryTabView"
    titleKey: 2090002
    icon: "ui/tab_inventory"
    panelTop: 740
    header: [
        Chip { objectName: "Chip_EnchantStone"; icon: "items/enchant_stone"; labelKey: 10001 },
        Chip { objectName: "Chip_SmeltingStone"; icon: "items/smelting_stone"; labelKey: 10001 }
    ]

    ItemPanel { id: panel; hintIcon: "ui/tab_inventory"; hintKey: 2120013; notOwnedKey: 2120014 }
    TabStrip {
        id: kinds

        y: panel.height + 10
        height: 98

        KindTab {
            objectName: "Toggle_Weapon"; picture: "gear/weapon_2"; nameKey: 2120001; isOn: true
            Link { shows: "Page_Weapon" }
            RedDot { name: "INVENTORY_Weapon"; parentName: "INVENTORY" }
        }
        KindTab {
            objectName: "Toggle_Armor"; picture: "gear/armor_3"; nameKey: 2120002
            Link { shows: "Page_Armor" }
            RedDot { name: "INVENTORY_Armor"; parentName: "INVENTORY" }
        }
        KindTab {
            objectName: "Toggle_Helmet"; picture: "gear/helmet_3"; nameKey: 2120003
            Link { shows: "Page_Helmet" }
            RedDot { name: "INVENTORY_Helmet"; parentName: "INVENTORY" }
        }
        KindTab {
            objectName: "Toggle_Glove"; picture: "gear/glove_3"; nameKey: 2120004
            Link { shows: "Page_Glove" }
            RedDot { name: "INVENTORY_Glove"; parentName: "INVENTORY" }
        }
        KindTab {
            objectName: "Toggle_Necklace"; picture: "gear/necklace_3"; nameKey: 2120005
            Link { shows: "Page_Necklace" }
            RedDot { name: "INVENTORY_Necklace"; parentName: "INVENTORY" }
            ContentLock { key: 9; radius: 20; shift: -18 }
        }
        KindTab {
            objectName: "Toggle_Ring"; picture: "gear/ring_4"; nameKey: 2120006
            Link { shows: "Page_Ring" }
            RedDot { name: "INVENTORY_Ring"; parentName: "INVENTORY" }
            ContentLock { key: 9; radius: 20; shift: -18 }
        }
        KindTab {
            objectName: "Toggle_Earring"; picture: "gear/earring_3"; nameKey: 2120007
            Link { shows: "Page_Earring" }
            RedDot { name: "INVENTORY_Earring"; parentName: "INVENTORY" }
            ContentLock { key: 9; radius: 20; shift: -18 }
        }
        KindTab {
            objectName: "Toggle_RandomBox"; picture: "items/box@gold"; nameKey: 2120008
            Link { shows: "Page_RandomBox" }
            RedDot { name: "INVENTORY_CONSUMABLE"; parentName: "INVENTORY" }
        }
    }
    Item {
        y: kinds.y + kinds.height + 10
        width: parent.width
        height: parent.height - y

        GearPage { kind: "Weapon"; visible: true }
        GearPage { kind: "Armor" }
        GearPage { kind: "Helmet" }
        GearPage { kind: "Glove" }
        AccessoryPage { kind: "Necklace" }
        AccessoryPage { kind: "Ring" }
        AccessoryPage { kind: "Earring" }
        ItemPage {
            kind: "RandomBox"
            visible: false

            Well { anchors.fill: parent }
            ItemGrid {
                id: boxes

                Template { ItemSlot { objectName: "Slot"; size: boxes.cellWidth } }
            }
            Item {
                objectName: "NoBoxes"
                anchors.fill: parent

                Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 80; size: 150; picture: "items/box@normal"; opacity: 0.6 }
                Body { x: 120; y: 244; width: parent.width - 2 * x; height: 110; color: Theme.muted; textKey: 2120015 }
            }
        }
    }
}
