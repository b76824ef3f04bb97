import QtQuick
import Engine
import Widgets

Item {
    id: card

    required property string dungeonType
    required property string kind
    property alias nameKey: name.textKey

    y: 152
    width: parent.width
    height: parent.height - y

    Attach { type: "DungeonEnterCard"; property string dungeonType: card.dungeonType }
    Image {
        width: parent.width
        height: width * 0.375
        picture: "dungeons/banner_" + card.kind

        Title { id: name; x: 36; y: 30; width: 480; height: 72; color: Theme.gold; align: Qt.AlignLeft }
        Amount { objectName: "Text_Guide"; x: 36; y: 108; width: 440; height: 124; size: Theme.small; wrap: true; align: Qt.AlignLeft; verticalAlign: Qt.AlignTop }
        Chip { objectName: "Tickets"; x: 36; y: 246; width: 190 }
        RoundButton {
            objectName: "Button_BuyTicket"
            x: 230
            y: 242
            size: 68
            tone: "green"
            icon: "widgets/plus"
            iconSize: 36

            Link { opens: "MainMenuView/Toggle_Shop" }
        }
    }
    Well {
        y: 350
        width: parent.width
        height: 156

        RoundButton { objectName: "Button_Left"; x: 24; y: 28; size: 100; tone: "blue"; icon: "ui/arrow_left"; iconSize: 60 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 18
            spacing: Theme.gap

            Title { objectName: "Text_Chapter"; maxWidth: 420; textKey: 2090090 }
            Icon { objectName: "Cleared"; y: 8; size: 60; picture: "ui/check" }
        }
        Caption { objectName: "Text_OfferStat"; x: 140; y: 96; width: parent.width - 280; height: 44 }
        RoundButton { objectName: "Button_Right"; x: parent.width - width - 24; y: 28; size: 100; tone: "blue"; icon: "ui/arrow_right"; iconSize: 60 }
    }
    DungeonRewards { objectName: "RewardList_First"; y: 520; labelKey: 2090091 }
    DungeonRewards { objectName: "RewardList_Sweep"; y: 678; labelKey: 2090092 }
    ActionButton { objectName: "Button_SkillSetting"; y: 842; width: 260; height: 76; tone: "navy"; icon: "ui/skill"; labelKey: 2090094 }
    CheckBox { objectName: "Toggle_CheckBox"; x: 460; y: 850; width: 428; height: 60; labelKey: 2090048 }
    Row {
        anchors.bottom: parent.bottom
        spacing: Theme.gap

        ActionButton { objectName: "Button_Skip"; width: 436; height: 116; tone: "blue"; icon: "ui/sweep"; labelKey: 2090093 }
        ActionButton { objectName: "Button_Start"; width: 436; height: 116; icon: "ui/swords"; labelKey: 2030024 }
    }
}
