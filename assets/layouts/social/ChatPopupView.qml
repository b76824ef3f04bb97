import QtQuick
import Engine
import Widgets

Popup {
    view: "ChatPopupView"; titleKey: 2160000; panelHeight: 1400

    Well {
        width: parent.width; height: parent.height - 124

        ScrollList {
            objectName: "List"
            anchors { fill: parent; margins: 12 }

            Template { ChatRow { objectName: "MyMessage"; mine: true } }
            Template { ChatRow { objectName: "OtherMessage" } }
        }
        EmptyHint { icon: "ui/chat"; labelKey: 2160004 }
    }
    InputBox {
        objectName: "InputField"
        y: parent.height - 100; width: parent.width - 226
        align: Qt.AlignLeft; maxLength: 100; placeholderKey: 2160003
    }
    ActionButton {
        objectName: "Button_Send"
        anchors { right: parent.right; bottom: parent.bottom }
        width: 210; labelKey: 2160005
    }
}
