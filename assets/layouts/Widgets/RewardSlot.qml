import QtQuick
import Engine

// A granted or drawn item: the layout of DrawingItemSlot.
Item {
    id: slot

    property int size: 160
    // Sparkles around the item for as long as it is shown.
    property bool sparkling: false

    width: size
    height: size

    Attach { type: "DrawingItemSlot" }
    CanvasGroup {
        objectName: "Contents"
        anchors.fill: parent

        Slot {
            size: slot.width

            SlotText { objectName: "Text_Quility"; atTop: true; textKey: 2030029; visible: false }
            SlotText { objectName: "Text_Count" }
        }
        Particles {
            objectName: "Dust"
            anchors.fill: parent
            color: Theme.gold
            burst: 0
            rate: slot.sparkling ? 3 : 0
            loop: slot.sparkling
            playOnEnable: slot.sparkling
            lifetime: 0.9
            speed: 24
            startSize: 30
            endSize: 4
        }
    }
    Item {
        objectName: "NormalEffects"
        anchors.centerIn: parent

        Particles { objectName: "Burst"; visible: false; playOnEnable: false; color: Theme.gold; burst: 8; lifetime: 0.45; speed: 260; spread: 360; startSize: 44; endSize: 6 }
    }
    Item {
        objectName: "GradeEffects"
        anchors.centerIn: parent

        Particles { objectName: "BuildUp"; visible: false; playOnEnable: false; picture: "fx/glow"; burst: 1; rate: 14; duration: 2; lifetime: 0.6; speed: 70; spread: 360; startSize: 60; endSize: slot.width * 1.3 }
        Particles { objectName: "Slam"; visible: false; playOnEnable: false; picture: "fx/star"; burst: 22; lifetime: 0.9; speed: 380; spread: 360; spin: 180; startSize: 70; endSize: 8 }
    }
}
