import QtQuick
import Engine
import Widgets

Popup {
    view: "AttendanceBookTabView"
    titleKey: 2090021
    contentHeight: 1144

    TabStrip {
        TabButton {
            objectName: "Toggle_Repeat"; icon: "ui/attendance"; labelKey: 2140101; isOn: true
            Link { shows: "Page_Repeat" }
            RedDot { name: "ATTENDANCE_REPEAT"; parentName: "ATTENDANCE" }
        }
        TabButton {
            objectName: "Toggle_New"; icon: "ui/lantern"; labelKey: 2140102
            Link { shows: "Page_New" }
            RedDot { name: "ATTENDANCE_NEW"; parentName: "ATTENDANCE" }
        }
    }
    Item {
        y: 100
        width: parent.width
        height: parent.height - y

        AttendancePage { objectName: "Page_Repeat"; book: 1; columns: 7; picture: "ui/attendance"; headingKey: 2140104; noteKey: 2140105 }
        AttendancePage { objectName: "Page_New"; book: 2; picture: "items/box_weapon@legend"; headingKey: 2140106; noteKey: 2140107; visible: false }
    }
    ActionButton {
        objectName: "Button_Returned"
        anchors.bottom: parent.bottom
        width: 256; tone: "purple"; textSize: Theme.small; labelKey: 2140103
        Link { opens: "AttendanceBookReturnedPopupView" }
        RedDot { name: "attendance_returned"; parentName: "ATTENDANCE" }
    }
}
