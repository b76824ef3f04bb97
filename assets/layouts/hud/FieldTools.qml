import QtQuick
import Engine
import Widgets

// The camera's angle and zoom and the list of loot.
View {
    sortingLayer: View.Hud

    Row {
        x: Theme.pad
        y: 1426
        spacing: 12

        CameraButton { objectName: "Button_CameraView"; icon: "ui/camera"; Attach { type: "CameraViewButton" } }
        CameraButton { objectName: "Button_CameraZoom"; icon: "ui/search"; Attach { type: "CameraZoomButton" } }
        ToolButton {
            objectName: "Button_Loot"
            icon: "items/box@gold"

            Attach { type: "RootItemButtonView" }
            Link { opens: "RootItemPopupView" }
        }
    }
}
