import QtQuick
import Engine
import Widgets

Popup {
    view: "GuideQuestWindowView"
    titleKey: 2090015
    contentHeight: 1456

    TabStrip {
        TabButton {
            objectName: "Toggle_Beginner"; icon: "ui/guide"; labelKey: 2140300; isOn: true
            Link { shows: "GqNewbie1TabView" }
            RedDot { name: "GQ_NEWBIE"; parentName: "GUIDE_QUEST" }
        }
        TabButton {
            objectName: "Toggle_Special"; icon: "ui/star"; labelKey: 2140301
            Link { shows: "GqNewbie2TabView" }
            RedDot { name: "GQ_SPECIAL"; parentName: "GUIDE_QUEST" }
        }
    }
    Item {
        y: 100
        width: parent.width
        height: parent.height - y

        GuideQuestPage { view: "GqNewbie1TabView"; dot: "GQ_NEWBIE" }
        GuideQuestPage { view: "GqNewbie2TabView"; dot: "GQ_SPECIAL"; visible: false }
    }
}
