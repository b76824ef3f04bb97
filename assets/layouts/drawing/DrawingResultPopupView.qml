import QtQuick
import Engine
import Widgets

// The whole screen becomes a night sky, in which the drawn items appear over a turning circle of runes.
ViewRoot {
    id: popup

    property int slotCount: 0
    property int bestGrade: 1
    // The fewer the items, the larger they are; up to 42 fit between the ribbon and the buttons without scrolling.
    readonly property int columns: slotCount > 42 ? 6 : slotCount > 16 ? 7 : slotCount > 9 ? 4 : slotCount == 4 ? 2 : Math.max(1, Math.min(3, slotCount))
    readonly property int slotSize: slotCount > 42 ? 150 : slotCount > 16 ? 130 : slotCount > 9 ? 200 : slotCount > 1 ? 230 : 320
    readonly property int pitch: slotSize + Theme.gap
    // A row more than the full rows, so that a last full row keeps a blank row under it.
    readonly property int rows: Math.floor(slotCount / columns) + 1
    readonly property int filledRows: Math.ceil(slotCount / columns)
    readonly property int gridHeight: Math.min(1010, rows * pitch)
    readonly property bool isScrolling: filledRows * pitch > gridHeight
    readonly property color light: bestGrade > 1 ? Theme.grades[bestGrade] : Theme.info

    view: "DrawingResultPopupView"
    sortingLayer: View.Popups
    visible: false

    PointerArea {
        anchors.fill: parent
        anchors.margins: -120

        Rectangle { anchors.fill: parent; color: Theme.night }
    }
    Image { anchors.fill: parent; picture: "widgets/night"; stretch: true }
    Item {
        id: centre

        x: parent.width / 2
        y: 780

        Glow { size: 1300; color: popup.light; opacity: 0.4 + 0.1 * popup.bestGrade }
        Icon { visible: popup.bestGrade >= 4; anchors.centerIn: parent; size: 1300; picture: "ui/rays"; opacity: 0.5 }
        Icon {
            objectName: "Circle"
            anchors.centerIn: parent
            size: 940
            picture: "fx/rune"
            color: popup.light
            opacity: 0.4

            RotationAnimation on rotation { from: 0; to: 360; duration: 30000; loops: Animation.Infinite; running: popup.visible }
        }
        Particles {
            objectName: "SummonEffect"
            playOnEnable: false
            color: Theme.gold
            burst: 40
            lifetime: 0.9
            speed: 800
            spread: 360
            startSize: 90
            endSize: 10

            Particles { playOnEnable: false; picture: "fx/shockwave"; burst: 1; lifetime: 0.5; speed: 0; startSize: 100; endSize: 1200 }
        }
    }
    Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: 140 }
    Chip { objectName: "Goods"; x: Theme.pad; y: 36; width: 320; height: 72 }
    ScrollGrid {
        objectName: "Grid"
        anchors.centerIn: centre
        width: popup.columns * popup.pitch + 8
        height: popup.gridHeight
        columns: popup.columns
        // Half a gap above and below each row, and the filled rows in the middle of the grid, on the circle, unless
        // they scroll, which they do from the first.
        topPadding: Theme.gap / 2 + (popup.isScrolling ? 0 : (popup.gridHeight - popup.filledRows * popup.pitch) / 2)
        bottomPadding: Theme.gap / 2
        // Unless it scrolls, so that a rare item's burst can spread.
        clip: popup.isScrolling

        Template { RewardSlot { objectName: "Slot"; size: popup.slotSize; sparkling: popup.slotCount <= 16 } }
    }
    Particles {
        objectName: "RareEffect"
        x: centre.x
        y: centre.y
        playOnEnable: false
        picture: "fx/star"
        burst: 60
        lifetime: 1.6
        speed: 900
        spread: 360
        gravity: 600
        spin: 240
        startSize: 90
        endSize: 16
    }
    Band { y: 1320; height: 620 }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1352
        spacing: Theme.gapLarge

        CheckBox { objectName: "Toggle_Skip"; width: 440; labelKey: 2100120 }
        CheckBox { objectName: "Toggle_Continuous"; width: 440; labelKey: 2100121 }
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1448
        spacing: Theme.gap

        Row {
            spacing: Theme.gap

            CostButton { objectName: "Button_Gacha_1"; width: 320; tone: "blue" }
            CostButton { objectName: "Button_Gacha_10"; width: 320 }
            CostButton { objectName: "Button_Gacha_30"; width: 320 }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            CostButton { objectName: "Button_Gacha_100"; width: 320; tone: "purple" }
            CostButton { objectName: "Button_Gacha_300"; width: 320; tone: "purple" }
        }
    }
    ActionButton {
        objectName: "Button_Close"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1764
        width: 400
        tone: "navy"
        labelKey: 2030002
        sound: "Close"

        Backable {}
    }
}
