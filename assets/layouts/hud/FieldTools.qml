import QtQuick
import Engine
import Widgets

// The camera's angle and zoom, the damage meter's switch and the list of loot.
View {
    sortingLayer: View.Hud

    Row {
        x: Theme.pad
        y: 1426
        spacing: 12

        CameraButton { objectName: "Button_CameraView"; icon: "ui/camera"; Attach { type: "CameraViewButton" } }
        CameraButton { objectName: "Button_CameraZoom"; icon: "ui/search"; Attach { type: "CameraZoomButton" } }
        Toggle {
            id: meter

            objectName: "Toggle_DamageMeter"
            grouped: false
            width: 80
            height: 80

            ClickSound {}
            Link { shows: "DamageMeterView" }
            Glass { anchors.fill: parent; radius: 22 }
            Box { visible: meter.isOn; anchors.fill: parent; radius: 22; color: "transparent"; borderColor: Theme.gold; borderWidth: Theme.line }
            Icon { anchors.centerIn: parent; size: 56; picture: "ui/damage_meter" }
        }
        ToolButton {
            objectName: "Button_Loot"
            icon: "items/box@gold"

            Attach { type: "RootItemButtonView" }
            Link { opens: "RootItemPopupView" }
        }
    }
}
