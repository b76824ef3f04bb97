import QtQuick
import Engine
import Widgets

Popup {
    view: "CharacterStatusDetailPopupView"
    titleKey: 2090026
    panelHeight: 1500

    Card {
        height: 180

        Icon { x: 20; y: 14; size: 146; picture: "ui/portrait" }
        Heading { objectName: "Text_NickName"; x: 190; y: 28; width: 420; height: 64; align: Qt.AlignLeft; literal: true }
        Amount { objectName: "Text_Level"; x: 190; y: 96; width: 420; height: 52; align: Qt.AlignLeft; color: Theme.gold; textKey: 2030013 }
        ActionButton { objectName: "Button_Rename"; x: parent.width - width - 20; y: 42; width: 250; height: 92; tone: "blue"; icon: "ui/edit"; labelKey: 2000040 }
    }
    Well {
        anchors.fill: parent
        anchors.topMargin: 196

        ScrollList {
            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: Theme.gapSmall

            Heading { width: parent.width; height: 64; size: Theme.normal; textKey: 2000041 }
            StatusCard { objectName: "FinalDamage"; icon: "stats/atk"; nameKey: 2000043 }
            StatusCard { objectName: "FinalCriDamage"; icon: "stats/crit_damage"; nameKey: 2000044 }
            StatusCard { objectName: "FinalSuperCriDamage"; icon: "stats/super_crit_damage"; nameKey: 2000045 }
            StatusCard { objectName: "FinalSuperx2CriDamage"; icon: "stats/hyper_crit_damage"; nameKey: 2000046 }
            StatusCard { objectName: "FinalHP"; icon: "stats/hp"; nameKey: 1001 }
            StatusCard { objectName: "FinalDEF"; icon: "stats/def"; nameKey: 1002 }
            Heading { width: parent.width; height: 80; size: Theme.normal; textKey: 2000042 }
            Template { StatusCard { objectName: "Bonus" } }
        }
    }
}
