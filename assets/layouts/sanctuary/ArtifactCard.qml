import QtQuick
import Engine
import Widgets
import "../inventory"

Card {
    id: card

    property bool owned: true

    objectName: "Card"
    height: 152

    Attach { type: "ArtifactCard" }
    Slot { x: 14; y: 11; size: 124; opacity: card.owned ? 1 : 0.45 }
    Amount { objectName: "Text_Title"; x: 154; y: 12; width: 370; height: 46; align: Qt.AlignLeft; color: card.owned ? Theme.text : Theme.muted }
    Caption { objectName: "Text_Per"; x: 530; y: 18; width: 180; height: 36; size: Theme.tiny; color: Theme.info; textKey: 2150001; align: Qt.AlignRight }
    Caption { objectName: "Text_NowLevel"; x: 154; y: 58; width: 556; height: 36; color: card.owned ? Theme.gold : Theme.muted; align: Qt.AlignLeft }
    Caption {
        objectName: "Text_NextLevel"; x: 190; y: 96; width: 520; height: 36; color: Theme.good; align: Qt.AlignLeft
        Icon { x: -36; y: 3; size: 30; picture: "ui/arrow_up" }
    }
    Item {
        x: card.width - width - 18
        y: 14
        width: 260
        height: 118

        Heading { objectName: "Text_Max"; anchors.fill: parent; color: Theme.gold; textKey: 2030014 }
        Caption { objectName: "Text_NotHave"; anchors.fill: parent; textKey: 2150002 }
        CostButton { objectName: "Button_LevelUp"; anchors.fill: parent; labelKey: 2030012; sound: "None" }
        CostButton { objectName: "Button_Recycle"; anchors.fill: parent; tone: "green"; labelKey: 2150003 }
    }
    Sparks { objectName: "SuccessEffect"; x: 76; y: 73; speed: 260 }
    Sparks { objectName: "FailedEffect"; x: 76; y: 73; picture: "fx/smoke"; color: Theme.muted; burst: 8; speed: 120; startSize: 50; endSize: 90 }
}
