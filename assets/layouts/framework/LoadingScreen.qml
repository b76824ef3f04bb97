import QtQuick
import Engine
import Widgets

View {
    id: screen

    component Tip: Item {
        property alias icon: picture.picture
        property alias textKey: words.textKey

        anchors.fill: parent

        Icon { id: picture; x: 28; anchors.verticalCenter: parent.verticalCenter; size: 124 }
        Body { id: words; anchors.fill: parent; anchors.margins: Theme.pad; anchors.leftMargin: 180; align: Qt.AlignLeft }
    }

    sortingLayer: View.Loading

    PointerArea { anchors.fill: parent }
    Image { anchors.fill: parent; picture: "widgets/night"; stretch: true }

    Item {
        id: lantern

        x: 540
        y: 700

        CanvasGroup {
            objectName: "LoadingAnimation"

            Glow { size: 700; opacity: 0.45 }
        }
        CanvasGroup {
            objectName: "LoadingCompleteAnimation"
            opacity: 0

            Glow { size: 1040; opacity: 0.85 }
        }
        Icon {
            anchors.centerIn: parent
            size: 400
            picture: "ui/lantern"
            transformOrigin: Item.Top

            SequentialAnimation on rotation {
                running: screen.visible
                loops: Animation.Infinite

                NumberAnimation { from: -5; to: 5; duration: 1200; easing.type: Easing.InOutSine }
                NumberAnimation { from: 5; to: -5; duration: 1200; easing.type: Easing.InOutSine }
            }
        }
    }

    Panel {
        objectName: "LoadingPage"
        x: 80
        y: 1420
        width: 920
        height: 190

        Item {
            objectName: "Content"
            anchors.fill: parent

            Tip { objectName: "Offline"; icon: "ui/offline"; textKey: 2030110 }
            Tip { objectName: "Combine"; icon: "ui/combine"; textKey: 2030111; visible: false }
            Tip { objectName: "Repeat"; icon: "ui/boss"; textKey: 2030112; visible: false }
            Tip { objectName: "Pets"; icon: "ui/tab_pets"; textKey: 2030113; visible: false }
            Tip { objectName: "Dungeons"; icon: "ui/dungeon"; textKey: 2030114; visible: false }
        }
    }
    Heading { objectName: "LoadingText"; x: 96; y: 1660; width: 500; height: 60; align: Qt.AlignLeft; textKey: 2175000 }
    Bar {
        objectName: "LoadingProgressBar"
        x: 80
        y: 1730
        width: 920
        height: 52

        Heading { objectName: "Percent"; x: 704; y: -70; width: 200; height: 60; align: Qt.AlignRight; color: Theme.gold; text: "0%" }
    }
    Fader { faderId: 0; color: Theme.night; startsCovered: true }
}
