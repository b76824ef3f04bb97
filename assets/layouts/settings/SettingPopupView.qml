import QtQuick
import Engine
import Widgets

Popup {
    view: "SettingPopupView"
    titleKey: 2090031
    contentHeight: column.height

    Column {
        id: column

        width: parent.width
        spacing: 12

        VolumeRow { objectName: "List_Music"; icon: "ui/music"; labelKey: 2000001 }
        VolumeRow { objectName: "List_Sound"; icon: "ui/sound"; labelKey: 2000002 }
        SwitchRow { objectName: "List_Vibration"; icon: "ui/vibrate"; labelKey: 2000003 }
        SwitchRow { objectName: "List_Effect"; icon: "ui/skill"; labelKey: 2000004 }
        SwitchRow { objectName: "List_Damage"; icon: "ui/swords"; labelKey: 2000005 }
        SwitchRow { objectName: "List_Push"; icon: "ui/bell"; labelKey: 2000006 }
        SwitchRow { objectName: "List_PushNight"; icon: "ui/offline"; labelKey: 2000007 }
        Card {
            height: 110

            Icon { x: 20; y: 19; size: 66; picture: "ui/language" }
            Body { x: 106; width: 380; height: 104; align: Qt.AlignLeft; bold: true; textKey: 2000008 }
            ActionButton {
                objectName: "Button_Language"
                x: parent.width - width - Theme.gap; y: 10; width: 340; height: 86
                tone: "blue"; icon: "flags/en"

                Link { opens: "LanguageSelectPopupView" }
            }
        }
        Well {
            width: parent.width
            height: 284

            Icon { x: 20; y: 20; size: 124; picture: "ui/portrait" }
            Heading { objectName: "Text_CharacterName"; x: 164; y: 24; width: 480; height: 60; align: Qt.AlignLeft; literal: true }
            Caption { objectName: "Text_UID"; x: 164; y: 88; width: 480; height: 48; minSize: 14; align: Qt.AlignLeft }
            ActionButton { objectName: "Button_UserID"; x: parent.width - width - 20; y: 42; width: 210; height: 84; tone: "blue"; labelKey: 2000009 }
            ActionButton { objectName: "Button_Link"; x: 20; y: 168; width: parent.width - 40; height: 96; tone: "green"; icon: "ui/cloud"; labelKey: 10210 }
            PointerArea {
                objectName: "LinkProgress"
                anchors.fill: parent

                Box { anchors.fill: parent; radius: Theme.radius; color: Theme.veil }
                Spinner { anchors.centerIn: parent }
            }
        }
        Row {
            spacing: 12

            ActionButton { objectName: "Button_Customer"; width: 288; height: 96; tone: "blue"; labelKey: 2000010 }
            ActionButton { objectName: "Button_Logout"; width: 288; height: 96; tone: "blue"; labelKey: 2000011 }
            ActionButton { objectName: "Button_DeleteAccount"; width: 288; height: 96; tone: "red"; labelKey: 2000012 }
        }
    }
}
