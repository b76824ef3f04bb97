import QtQuick
import Engine
import Widgets

// The layout of SettingListCard. It takes a Switch named "Toggle" or a KnobSlider named "Slider".
Card {
    id: row

    property string icon
    property alias labelKey: label.textKey
    property alias labelWidth: label.width

    height: 96

    Attach { type: "SettingListCard" }
    Icon { objectName: "Icon_ON"; x: 20; y: 12; size: 66; picture: row.icon }
    Icon { objectName: "Icon_OFF"; x: 20; y: 12; size: 66; picture: row.icon; grayscale: true; opacity: 0.55 }
    Body { id: label; x: 106; width: row.width - 290; height: 90; align: Qt.AlignLeft; bold: true }
}
