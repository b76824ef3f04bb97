import QtQuick
import Engine
import Widgets
import "../hud"

// The icon of a running buff, with its time across the foot.
Glass {
    id: slot

    // A key of the buff table.
    required property int key
    property alias picture: potion.picture
    property bool isHotTime: false

    objectName: "Buff_" + key
    width: 74
    height: 64
    radius: 16
    visible: false

    Attach { type: "BuffSlot"; property int key: slot.key }
    Icon { id: potion; x: 11; size: 52 }
    Icon { x: 46; y: -6; size: 34; picture: "ui/hot_time"; visible: slot.isHotTime }
    Amount { objectName: "Text_Time"; y: 38; width: parent.width; height: 30; size: 22; outlineWidth: 3 }
}
