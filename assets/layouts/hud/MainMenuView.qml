import QtQuick
import Engine
import Widgets

// The tab bar. The order of the tabs is that of EMainTab.
ViewRoot {
    view: "MainMenuView"
    sortingLayer: View.Tabs
    sortingOrder: 10

    Item {
        y: Theme.tabBarTop
        width: parent.width
        height: Theme.tabBarHeight

        PointerArea { anchors.fill: parent }
        Rectangle { anchors.fill: parent; color: Theme.well }
        FieldCover { anchors.fill: parent }
        Rectangle { width: parent.width; height: 4; color: Theme.outline }
        Rectangle { y: 4; width: parent.width; height: 3; color: Theme.rim }
    }
    ToggleGroup {
        objectName: "Tabs"
        control: "BetterToggleGroup"
        allowSwitchOff: true
        x: 12
        y: Theme.tabBarTop + 14
        width: row.width
        height: row.height

        Row {
            id: row

            MenuTab {
                objectName: "Toggle_Growth"; icon: "ui/tab_growth"; labelKey: 2090001
                Link { shows: "GrowthTabView" }
                RedDot { name: "GROWTH"; offsetX: -12; offsetY: -10 }
            }
            MenuTab {
                objectName: "Toggle_Inventory"; icon: "ui/tab_inventory"; labelKey: 2090002
                RedDot { name: "INVENTORY"; offsetX: -12; offsetY: -10 }
                Link { shows: "InventoryTabView" }
            }
            MenuTab {
                objectName: "Toggle_Pets"; icon: "ui/tab_pets"; labelKey: 2090003
                RedDot { name: "PET"; offsetX: -12; offsetY: -10 }
                Link { shows: "PetTapView" }
                ContentLock { key: 22 }
            }
            MenuTab {
                objectName: "Toggle_Summon"; icon: "ui/tab_summon"; labelKey: 2090004
                Link { shows: "DrawingTabView" }
                RedDot { name: "DRAWING"; offsetX: -12; offsetY: -10 }
                ContentLock { key: 1 }
            }
            MenuTab {
                objectName: "Toggle_Sanctuary"; icon: "ui/tab_sanctuary"; labelKey: 2090005
                Link { shows: "SanctuaryTabView" }
                RedDot { name: "SANCTUARY"; offsetX: -12; offsetY: -10 }
                ContentLock { key: 10 }
            }
            MenuTab {
                objectName: "Toggle_Shop"; icon: "ui/tab_shop"; labelKey: 2090006
                Link { shows: "ShopTapView" }
                RedDot { name: "SHOP"; offsetX: -12; offsetY: -10 }
            }
        }
    }
}
