import QtQuick
import Engine
import Widgets

Popup {
    view: "PrivacyPolicyPopup"
    titleKey: 2040020
    closable: false
    panelWidth: 980
    contentHeight: column.height

    Column {
        id: column
        width: parent.width
        spacing: Theme.pad

        Body { width: parent.width; height: 100; textKey: 2040021 }
        Card {
            height: 124
            highlighted: all.isOn
            CheckBox { id: all; objectName: "Toggle_All"; x: 28; y: 24; width: parent.width - 56; height: 72; labelKey: 2040022 }
        }
        Well {
            width: parent.width
            height: 486
            CheckBox { objectName: "Toggle_Required"; x: 28; y: 28; width: parent.width - 56; labelKey: 2040023 }
            CheckBox { objectName: "Toggle_Privacy"; x: 100; y: 120; width: 560; height: 56; labelKey: 2040024 }
            ActionButton { objectName: "Button_Privacy"; x: 700; y: 112; width: 180; height: 72; tone: "navy"; labelKey: 2040028 }
            Caption { x: 172; y: 186; width: 708; height: 96; textKey: 2040029; size: Theme.tiny; bold: false; wrap: true; align: Qt.AlignLeft; verticalAlign: Qt.AlignTop }
            CheckBox { objectName: "Toggle_Terms"; x: 100; y: 304; width: 560; height: 56; labelKey: 2040025 }
            ActionButton { objectName: "Button_Terms"; x: 700; y: 296; width: 180; height: 72; tone: "navy"; labelKey: 2040028 }
            Caption { x: 172; y: 370; width: 708; height: 96; textKey: 2040030; size: Theme.tiny; bold: false; wrap: true; align: Qt.AlignLeft; verticalAlign: Qt.AlignTop }
        }
        Well {
            width: parent.width
            height: 204
            CheckBox { objectName: "Toggle_Ads"; x: 28; y: 28; width: parent.width - 56; labelKey: 2040026 }
            CheckBox { objectName: "Toggle_NightAds"; x: 100; y: 120; width: parent.width - 128; height: 56; labelKey: 2040027 }
        }
        ActionButton {
            objectName: "Button_Confirm"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 520; height: 120
            labelKey: 2040031
        }
    }
}
