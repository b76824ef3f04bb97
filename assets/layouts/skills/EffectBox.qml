import QtQuick
import Engine
import Widgets

// What a skill does at one level, under a tag that says which.
Well {
    id: box

    property alias tone: tag.tone
    property alias tagKey: tag.labelKey
    property alias textName: text.objectName

    width: parent.width
    height: 176

    Tag { id: tag; x: Theme.pad; y: -20 }
    Body { id: text; x: Theme.pad; y: 28; width: box.width - 2 * x; height: box.height - 40; size: 32 }
}
