import QtQuick
import Engine
import Widgets

Card {
    property alias icon: image.picture
    property alias titleKey: title.textKey
    property alias bodyKey: body.textKey
    height: 220
    Icon { id: image; x: Theme.pad; y: 42; size: 128 }
    Heading { id: title; x: 176; y: 18; width: parent.width - 200; height: 56; size: Theme.normal; color: Theme.gold; align: Qt.AlignLeft }
    Body { id: body; x: 176; y: 76; width: parent.width - 200; height: 124; size: Theme.small; align: Qt.AlignLeft; verticalAlign: Qt.AlignTop }
}
