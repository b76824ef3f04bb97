import QtQuick
import Engine
import Widgets

// One skill in detail: what it does now, what it will do at the next level, and that level's price.
Popup {
    view: "SkillEnchantPopupView"
    titleKey: 2110008
    contentHeight: 1200

    Button {
        objectName: "Skill"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 600
        height: 370

        Attach { type: "SkillSlot" }
        Item {
            x: 190; y: 16; width: 220; height: 220

            Glow { opacity: 0.55 }
            SkillTile { size: 220 }
            Amount { objectName: "Text_SkillLevel"; x: 20; y: 164; width: 180; height: 48; align: Qt.AlignRight; color: Theme.gold; textKey: 2030013 }
            Particles { objectName: "Success"; anchors.centerIn: parent; playOnEnable: false; color: Theme.gold; burst: 28; lifetime: 0.7; speed: 520; spread: 360; startSize: 72; endSize: 8 }
        }
        Heading { objectName: "Text_SkillName"; y: 244; width: parent.width; height: 60 }
        Stars { anchors.horizontalCenter: parent.horizontalCenter; y: 304; count: 6; size: 56 }
    }
    RoundButton { objectName: "Button_Left"; x: 20; y: 76; size: 104; icon: "ui/arrow_left" }
    RoundButton { objectName: "Button_Right"; x: parent.width - 124; y: 76; size: 104; icon: "ui/arrow_right" }

    EffectBox { y: 396; tone: "blue"; tagKey: 2110009; textName: "Text_CurrentStat" }
    EffectBox { y: 606; tone: "green"; tagKey: 2110010; textName: "Text_NextStat" }

    Row {
        objectName: "Price"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 806
        spacing: Theme.gap

        Repeater {
            model: 3

            Button {
                objectName: "Item_" + (index + 1)
                width: 285
                height: 264

                Attach { type: "InventoryItemSlot" }
                Card { height: parent.height }
                Slot { anchors.horizontalCenter: parent.horizontalCenter; y: 16; size: 124 }
                Caption { objectName: "Text_Name"; x: 12; y: 142; width: parent.width - 24; height: 52; size: Theme.tiny; wrap: true }
                Box { x: 16; y: 196; width: parent.width - 32; height: 48; radius: 24; color: Theme.night }
                Amount { objectName: "Text_Count"; x: 24; y: 196; width: parent.width - 48; height: 48; size: 32; outlineWidth: 0; textKey: 10017 }
            }
        }
    }
    Item {
        objectName: "Max"
        y: 806
        width: parent.width
        height: 264
        visible: false

        Glow { size: 320; opacity: 0.6 }
        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 30; size: 140; picture: "ui/crown" }
        Title { y: 170; width: parent.width; height: 70; color: Theme.gold; textKey: 2030014 }
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.pad

        ActionButton { objectName: "Button_Equip"; width: 360; tone: "blue"; labelKey: 2030008 }
        ActionButton { objectName: "Button_Enchant"; width: 360; icon: "ui/arrow_up"; labelKey: 2030012 }
    }
}
