import QtQuick
import Engine
import Widgets

Page {
    view: "GrowthStatTabView"

    Caption { x: Theme.gapSmall; width: amounts.x - Theme.pad; height: amounts.height; textKey: 2100013; align: Qt.AlignLeft }
    AmountChoice { id: amounts; anchors.right: parent.right }
    Well {
        anchors.fill: parent
        anchors.topMargin: amounts.height + 12

        ScrollList {
            anchors.fill: parent
            anchors.margins: 12

            Template {
                StatCard {
                    Attach { type: "GrowthStatCard" }
                    CostButton {
                        objectName: "Button_LeveUp"
                        control: "BetterButton"
                        x: parent.width - width - 18
                        y: 13
                        width: 270
                        height: 118
                        labelKey: 2100001
                        icon: "items/gold"
                        priceKey: 10001
                        sound: "None"
                    }
                }
            }
        }
    }
}
