import QtQuick
import Engine
import Widgets

SettingRow {
    labelWidth: 270

    KnobSlider { objectName: "Slider"; x: 420; y: 25; width: parent.width - x - 56 }
}
