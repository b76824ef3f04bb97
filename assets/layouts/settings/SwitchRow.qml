import QtQuick
import Engine
import Widgets

SettingRow {
    Switch { objectName: "Toggle"; x: parent.width - width - Theme.pad; y: 11 }
}
