import QtQuick
import Engine
import Widgets

// What every layout of ShopItemSlot has: the card, its badges and its cover. The rest is named "Text_Title",
// "Text_Limit", "Mileage", "RewardList" and "Button_Buy", and optionally "Text_Description" and "RewardList_Daily".
Card {
    id: card

    // The key of its row in the shop table.
    required property int product
    property string picture
    // A lock's condition and the sold-out stamp are put over it.
    required property Item buyButton

    objectName: "Product_" + product

    Attach { type: "ShopItemSlot"; property int product: card.product }
    Item {
        x: 8
        y: 8
        z: 10

        Tag { objectName: "Flag_Hot"; visible: false; labelKey: 2130030 }
        Tag { objectName: "Flag_Sale"; visible: false; labelKey: 2130031; tone: "green" }
        Tag { objectName: "Flag_1PLUS1"; visible: false; labelKey: 2130032; tone: "purple" }
    }
    PointerArea {
        objectName: "Lock"
        anchors.fill: parent
        visible: false
        z: 50

        Box { anchors.fill: parent; radius: Theme.radius; color: Qt.alpha(Theme.night, 0.55) }
        // Stamped on the buy button, which it stands for, so that the name and the rewards stay readable.
        Box {
            objectName: "SoldOut"
            // Over the whole buy button, which stays dimmed below it.
            x: card.buyButton.x
            y: card.buyButton.y
            width: card.buyButton.width
            height: card.buyButton.height
            radius: 14
            color: Theme.night
            borderColor: Theme.bad
            borderWidth: 6

            Heading { anchors.fill: parent; anchors.margins: 8; textKey: 2030031; color: Theme.bad }
        }
        Amount {
            objectName: "Text_Level"
            x: card.buyButton.x + 72
            y: card.buyButton.y + 6
            width: card.buyButton.width - 84
            height: card.buyButton.height - 12
            textKey: 3402001
            size: Theme.tiny
            lineSpacing: 0.85
            wrap: true

            Well { x: -72; y: -6; z: -1; width: card.buyButton.width; height: card.buyButton.height }
            Icon { x: -size - 4; anchors.verticalCenter: parent.verticalCenter; size: 58; picture: "ui/lock" }
        }
    }
}
