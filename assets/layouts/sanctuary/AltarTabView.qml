import QtQuick
import Engine
import Widgets
import "../inventory"

Page {
    view: "AltarTabView"

    TabStrip {
        objectName: "Grades"
        height: 68

        GradeTab {
            objectName: "Grade_Normal"; labelKey: 2150010; isOn: true
            Link { shows: "Altars_Normal" }
        }
        GradeTab {
            objectName: "Grade_High"; labelKey: 2150011
            Link { shows: "Altars_High" }
        }
        GradeTab {
            objectName: "Grade_Top"; labelKey: 2150012
            Link { shows: "Altars_Top" }
        }
    }
    Item {
        y: 78
        width: parent.width
        height: 256

        AltarRow { objectName: "Altars_Normal" }
        AltarRow { objectName: "Altars_High"; visible: false }
        AltarRow { objectName: "Altars_Top"; visible: false }
    }
    Well {
        objectName: "Selected"
        y: 344
        width: parent.width
        height: 254

        Glow { anchors.centerIn: stone; size: 170; opacity: 0.6 }
        Icon { id: stone; objectName: "Picture"; x: 24; y: 12; size: 100 }
        Heading { objectName: "Text_Name"; x: 144; y: 12; width: 580; height: 54; align: Qt.AlignLeft }
        Heading { objectName: "Text_Level"; x: 730; y: 12; width: 278; height: 54; color: Theme.gold; textKey: 2030013; align: Qt.AlignRight }
        Amount { objectName: "Text_Stat"; x: 144; y: 66; width: 864; height: 46; color: Theme.good; align: Qt.AlignLeft }
        Row {
            x: 12
            y: 124
            spacing: 12

            CostButton { objectName: "Button_Upgrade_x1"; width: 328; height: 118; labelKey: 2150015; sound: "None" }
            CostButton { objectName: "Button_Upgrade_x10"; width: 328; height: 118; labelKey: 2150016; sound: "None" }
            CostButton { objectName: "Button_Upgrade_x100"; width: 328; height: 118; labelKey: 2150017; sound: "None" }
        }
        Sparks { objectName: "UpgradeEffect"; anchors.centerIn: stone; speed: 280 }
    }
    Row {
        x: 12
        y: 608
        spacing: 12

        Caption { width: 328; height: 116; textKey: 2150018; wrap: true; lineSpacing: 0.85; align: Qt.AlignLeft }
        CostButton { objectName: "Button_Summon_x1"; width: 328; height: 116; tone: "purple"; labelKey: 2150013 }
        CostButton { objectName: "Button_Summon_x10"; width: 328; height: 116; tone: "purple"; labelKey: 2150014 }
    }
}
