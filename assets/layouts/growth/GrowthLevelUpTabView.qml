import QtQuick
import Engine
import Widgets

Page {
    view: "GrowthLevelUpTabView"

    Card {
        id: hero

        height: 156
        tone: "navy"

        Icon { x: 16; y: 12; size: 124; picture: "ui/portrait" }
        Title { objectName: "Text_Level"; x: 158; y: 14; width: 540; height: 62; color: Theme.gold; textKey: 2030013; align: Qt.AlignLeft }
        Bar { objectName: "Exp"; x: 156; y: 82; width: 546; height: 48; tone: "green"; labelKey: 2100021 }
        ActionButton {
            objectName: "Button_PlayerLevelUp"
            x: parent.width - width - 30
            y: 22
            width: 270
            height: 110
            labelKey: 2030012

            RedDot { name: "GROWTH_LEVEL_UP"; parentName: "GROWTH_LEVEL" }
        }
        Particles {
            objectName: "LevelUpEffect"
            x: 20
            y: 60
            width: 680
            height: 70
            playOnEnable: false
            picture: "fx/star"
            color: Theme.gold
            burst: 36
            lifetime: 1
            speed: 320
            spread: 70
            spin: 200
            startSize: 64
            endSize: 8
        }
    }
    StatRow {
        objectName: "StatPoints"
        y: amounts.y
        width: amounts.x - Theme.gap
        height: amounts.height
        icon: "stats/point"
        nameKey: 2100020
        valueKey: 10001
    }
    AmountChoice { id: amounts; anchors.right: parent.right; y: hero.height + 12 }
    Well {
        anchors.fill: parent
        anchors.topMargin: amounts.y + amounts.height + 12

        ScrollList {
            anchors.fill: parent
            anchors.margins: 12

            Template {
                StatCard {
                    buttonsWidth: 370

                    Attach { type: "GrowthLevelUpCard" }
                    RoundButton { objectName: "Button_Reset"; x: parent.width - 354; y: 28; size: 88; icon: "ui/refresh"; opacity: usable ? 1 : 0 }
                    ActionButton {
                        objectName: "Button_LeveUp"
                        x: parent.width - width - 18
                        y: 20
                        width: 232
                        tone: "green"
                        icon: "stats/point"
                        labelKey: 2100022
                        sound: "None"
                    }
                }
            }
        }
    }
}
