import QtQuick
import Engine
import Widgets

// A quest on the battle screen: the elements of QuestCardView.
TapArea {
    id: card

    property string tone: "gold"
    property int titleSize: Theme.small
    property real barIndent: 0
    readonly property int textX: reward.x + reward.width + 12

    objectName: "BtnInteraction"
    width: 440

    Box {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.glass
        borderColor: Theme.rim
        borderWidth: 3
    }

    Item {
        objectName: "FxShiny"
        visible: false
        anchors.fill: parent

        Box {
            anchors.fill: parent
            radius: Theme.radius
            color: Qt.alpha(Theme.gold, 0.42)
            bottomColor: Qt.alpha(Theme.gold, 0.1)
            borderColor: Theme.gold
            borderWidth: 6
        }
        Particles { anchors.fill: parent; color: Theme.gold; burst: 3; rate: 6; loop: true; playOnEnable: true; lifetime: 0.9; speed: 30; startSize: 36; endSize: 4 }
    }

    Item {
        id: reward
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 92
        height: card.height - 24

        Icon { objectName: "ImgIcon"; anchors.horizontalCenter: parent.horizontalCenter; size: reward.height - 20 }
        Amount { objectName: "TxtReward"; anchors.bottom: parent.bottom; anchors.bottomMargin: -4; width: parent.width; height: 34; size: Theme.tiny; textKey: 10001 }
    }

    Amount { objectName: "TxtLabel"; x: card.textX; y: 10; width: card.width - x - 14; height: progress.y - y; size: card.titleSize; align: Qt.AlignLeft; wrap: true; outlineWidth: 3 }
    Bar { id: progress; objectName: "Progress"; x: card.textX + card.barIndent; y: card.height - height - 12; width: card.width - x - 16; height: 36; tone: card.tone; labelKey: 10017 }

    Particles { objectName: "FxClick"; anchors.centerIn: parent; playOnEnable: false; color: Theme.gold; burst: 10; lifetime: 0.4; speed: 420; spread: 360; startSize: 40; endSize: 6 }
}
