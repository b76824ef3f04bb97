import QtQuick
import Engine
import Widgets

// One kind of draw: its banner, its level with the level's reward, and its buttons.
Item {
    id: card

    // Names the banner among the summon pictures.
    required property string art

    width: parent ? parent.width : 0
    height: 330

    Attach { type: "DrawingCard" }
    Plate { anchors.fill: parent; tone: "card"; lip: 6; gloss: false }
    Image { x: 8; y: 8; width: parent.width - 16; height: parent.height - 22; picture: "summon/banner_" + card.art; stretch: true }
    Item {
        objectName: "ControlsPanel"
        anchors.fill: parent

        Heading { objectName: "Text_Name"; x: 28; y: 18; width: 470; height: 58; size: 44; align: Qt.AlignLeft }
        Amount { objectName: "Text_Title"; x: 28; y: 82; width: 150; height: 42; color: Theme.gold; textKey: 2030013; align: Qt.AlignLeft }
        Amount { objectName: "Text_Max_Level"; x: 200; y: 86; width: 256; height: 38; size: Theme.tiny; color: Theme.muted; textKey: 2100010; align: Qt.AlignRight }
        Bar { objectName: "DrawingLevel"; x: 24; y: 126; width: 440; tone: "blue"; labelKey: 10017 }
        Item {
            objectName: "RewardBox"
            x: 480
            y: 72
            width: 104
            height: 104

            Glow { objectName: "GlowEffect"; size: 230; visible: false }
            RoundButton { objectName: "Button_Active"; size: parent.width; tone: "green"; icon: "ui/package" }
            Particles { objectName: "StarEffect"; anchors.fill: parent; visible: false; color: Theme.gold; burst: 0; rate: 5; loop: true; lifetime: 0.9; speed: 50; startSize: 40; endSize: 4 }
        }
        RoundButton { objectName: "Button_Link"; x: parent.width - 96; y: 18; size: 76; icon: "ui/search" }
        Row {
            objectName: "DrawingButtons"
            x: 24
            y: 186
            spacing: 12

            CostButton { objectName: "Button_Drawing01_Free"; control: "BetterButton"; width: 274; height: 118; tone: "green"; labelKey: 2100101; priceKey: 10017; visible: false }
            CostButton { objectName: "Button_Drawing01_Ads"; control: "BetterButton"; width: 274; height: 118; tone: "purple"; labelKey: 2030035; icon: "ui/ad"; priceKey: 10017; visible: false }
            CostButton { objectName: "Button_Drawing01"; width: 274; height: 118; tone: "blue" }
            CostButton { objectName: "Button_Drawing10"; width: 274; height: 118 }
        }
    }
}
