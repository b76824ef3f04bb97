import QtQuick
import Engine
import Widgets

Popup {
    view: "AttendanceBookReturnedPopupView"
    titleKey: 2140103
    contentHeight: 1144

    AttendancePage { objectName: "Page_Returned"; book: 3; picture: "ui/package"; headingKey: 2140108; noteKey: 2140109 }
}
