import QtQuick
import Engine
import Widgets

// The foot of the bingo and roulette pages.
Item {
    id: foot

    // The caption of the button that pays with a coin.
    property int playKey

    objectName: "PlayButtons"
    anchors.bottom: parent.bottom
    width: parent.width
    height: 208

    Attach { type: "PlayButtons" }
    Chip { objectName: "Chip_Coins"; width: 220; height: 64; icon: "items/roulette_coin"; labelKey: 10001 }
    CheckBox { objectName: "Toggle_Repeat"; anchors.right: parent.right; width: 284; labelKey: 2130113 }
    CanvasGroup {
        objectName: "Buttons"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 128

        CostButton { objectName: "Button_Free"; width: 284; tone: "green"; labelKey: 2030016 }
        CostButton { objectName: "Button_Ads"; anchors.centerIn: parent; width: 284; tone: "purple"; icon: "ui/ad"; labelKey: 2030035 }
        CostButton { objectName: "Button_Coin"; anchors.right: parent.right; width: 284; labelKey: foot.playKey }
    }
}
