import QtQuick
import Engine
import Widgets
import "../skills"

// The growth tab: four pages under one switcher. A page is 1032 by 724.
TabPanel {
    view: "GrowthTabView"
    titleKey: 2100000
    icon: "ui/tab_growth"

    TabStrip {
        id: switcher

        objectName: "Contents"

        TabButton {
            objectName: "Tap_Stat"; icon: "stats/atk"; labelKey: 2100001; isOn: true
            Link { shows: "GrowthStatTabView" }
            RedDot { name: "GROWTH_STAT"; parentName: "GROWTH" }
        }
        TabButton {
            objectName: "Tap_LevelUp"; icon: "stats/point"; labelKey: 2100002
            Link { shows: "GrowthLevelUpTabView" }
            RedDot { name: "GROWTH_LEVEL"; parentName: "GROWTH" }
        }
        TabButton {
            objectName: "Tap_Skill"; icon: "ui/skill"; labelKey: 2100003
            Link { shows: "GrowthSkillTabView" }
            RedDot { name: "GROWTH_SKILL"; parentName: "GROWTH" }
        }
        TabButton {
            objectName: "Tap_Advancement"; icon: "ui/advancement"; labelKey: 2100004
            Link { shows: "GrowthAdvancementTabView" }
            RedDot { name: "GROWTH_ADVANCEMENT"; parentName: "GROWTH" }
        }
    }
    Item {
        anchors.fill: parent
        anchors.topMargin: switcher.height + 12

        GrowthStatTabView {}
        GrowthLevelUpTabView { visible: false }
        GrowthSkillTabView { visible: false }
        GrowthAdvancementTabView { visible: false }
    }
}
