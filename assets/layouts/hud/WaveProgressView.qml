import QtQuick
import Engine
import Widgets

ViewRoot {
    view: "WaveProgressView"
    sortingLayer: View.Hud

    Glass {
        x: 280
        y: 148
        width: 520
        height: 122

        Heading { objectName: "Text_Place"; x: 26; y: 8; width: 330; height: 56; size: 38; align: Qt.AlignLeft }
        Icon { x: 368; y: 16; size: 42; picture: "ui/clock" }
        Amount { objectName: "Text_Time"; x: 412; y: 12; width: 92; height: 50; color: Theme.gold; align: Qt.AlignLeft }
        Bar { objectName: "Slider_Waves"; x: 22; y: 70; width: 452; height: 34 }
        Item {
            objectName: "WavePoints"
            x: 26
            y: 70
            width: 444
            height: 34

            Template { Image { objectName: "WavePoint"; width: 38; height: 38; picture: "hud/wave_point" } }
        }
        Amount { objectName: "Text_Kills"; visible: false; x: 40; y: 66; width: 410; height: 40; size: Theme.small }
        Icon { objectName: "Goal"; x: 446; y: 56; size: 60; picture: "ui/boss" }
        TapArea {
            objectName: "Button_StagePlate"
            anchors.fill: parent

            Link { opens: "StageTabView" }
            Attach { type: "HiderByScence"; property bool isHideDungeonScene: true }
        }
    }
}
