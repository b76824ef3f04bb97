import QtQuick
import Engine
import Widgets

Card {
    id: card

    // A key of the buff table.
    required property int key
    property alias picture: potion.picture

    objectName: "Card_" + key
    height: 196

    Attach { type: "BuffAdsCard"; property int key: card.key }
    Well {
        x: 16
        y: 16
        width: 158
        height: 158

        Glow { size: 170; opacity: 0.5 }
        Icon { id: potion; anchors.centerIn: parent; size: 124 }
        Tag { objectName: "Active"; anchors.horizontalCenter: parent.horizontalCenter; y: 122; tone: "green"; labelKey: 2150034 }
    }
    Amount { objectName: "Text_Name"; x: 194; y: 14; width: 400; height: 48; align: Qt.AlignLeft }
    Caption { objectName: "Text_Description"; x: 194; y: 60; width: 400; height: 60; size: 26; wrap: true; lineSpacing: 0.8; align: Qt.AlignLeft }
    Heading { objectName: "Text_Stat"; x: 194; y: 120; width: 150; height: 54; color: Theme.good; textKey: 2150031; align: Qt.AlignLeft }
    Icon { x: 352; y: 127; size: 42; picture: "ui/clock" }
    Amount { objectName: "Text_Time"; x: 400; y: 124; width: 190; height: 48; size: Theme.small; textKey: 2150032; align: Qt.AlignLeft }
    ActionButton { objectName: "Button_Ads"; x: card.width - width - 18; y: 26; width: 264; icon: "ui/ad"; labelKey: 2030035; textSize: Theme.normal }
    Caption { objectName: "Text_Limit"; x: card.width - width - 18; y: 134; width: 264; height: 40; size: 26; textKey: 2150033 }
}
