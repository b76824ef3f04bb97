import QtQuick
import Engine
import Widgets

StatRow {
    valueKey: 10001
    height: 64

    Attach { type: "StatusCard" }
}
