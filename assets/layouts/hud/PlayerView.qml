import QtQuick
import Engine
import Widgets

Item {
    objectName: "PlayerView"
    width: 430
    height: 124

    Attach { type: "PlayerView" }
    Amount { objectName: "Text_Name"; x: 136; y: 12; width: 290; height: 50; align: Qt.AlignLeft; literal: true; elide: true }
    Box { x: 102; y: 64; width: 326; height: 40; radius: 20; color: Qt.alpha(Theme.rim, 0.7) }
    Bar { objectName: "Slider_Exp"; x: 104; y: 66; width: 322; height: 36; tone: "green" }
    Amount { objectName: "Text_Level"; x: 138; y: 64; width: 200; height: 38; size: Theme.small; align: Qt.AlignLeft; textKey: 2030013 }
    TapArea {
        objectName: "Button_Portrait"
        width: 124
        height: 124

        Link { opens: "CharacterStatusDetailPopupView" }
        Plate { anchors.fill: parent; radius: width / 2; lip: 4; gloss: false; tone: "gold" }
        Box { x: 12; y: 11; width: 100; height: 100; radius: 50; color: Theme.rim; bottomColor: Theme.panelShade; borderColor: Theme.outline; borderWidth: 3 }
        Icon { x: 10; y: 6; size: 104; picture: "ui/portrait" }
    }
}
