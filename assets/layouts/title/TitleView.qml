import QtQuick
import Engine
import Widgets

ViewRoot {
    view: "TitleView"
    sortingLayer: View.Hud

    Item {
        anchors.fill: parent
        Image { anchors.fill: parent; picture: "title/backdrop" }
        Particles {
            objectName: "Spray"
            x: 700; y: 1350; width: 180; height: 30
            color: Theme.gold
            rate: 9; loop: true; playOnEnable: true
            lifetime: 2.6; speed: 90; direction: 90; spread: 110; startSize: 26; endSize: 6
        }
        Floating { x: 478; y: 800; width: 170; height: 170; picture: "title/paper_lantern"; rise: 30; period: 6200 }
        Floating { x: 900; y: 1090; width: 150; height: 150; picture: "title/paper_lantern"; rise: 24; period: 5000 }
        Image { x: 150; y: 1386; width: 280; height: 60; picture: "fx/shadow"; stretch: true }
        Image { x: 90; y: 1044; width: 400; height: 400; picture: "figures/hero_knight" }
        Floating { x: 30; y: 1000; width: 150; height: 150; picture: "figures/pet_firefly"; rise: 22; period: 2400 }
        Floating { x: 40; y: 80; width: 1000; height: 580; picture: "title/logo"; rise: 10; period: 5200 }

        ActionButton {
            objectName: "Button_SignIn"
            visible: false
            x: 250; y: 1590; width: 580; height: 136
            icon: "ui/lantern"
            labelKey: 2040000
            textSize: Theme.title
        }
        ActionButton {
            objectName: "Button_Guest"
            visible: false
            x: 320; y: 1746; width: 440; height: 92
            tone: "navy"
            labelKey: 2040001
        }
        Item {
            objectName: "TouchToStart"
            visible: false
            x: 140; y: 1590; width: 800; height: 160
            Image {
                anchors.fill: parent
                anchors.margins: -60
                picture: "widgets/glow"
                stretch: true
                color: Theme.gold
                SequentialAnimation on opacity {
                    loops: Animation.Infinite
                    NumberAnimation { from: 0.45; to: 0.1; duration: 900; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 0.1; to: 0.45; duration: 900; easing.type: Easing.InOutSine }
                }
            }
            Divider {}
            Divider { anchors.bottom: parent.bottom }
        }
        Heading { objectName: "Text_Status"; x: 140; y: 1626; width: 800; height: 88; size: Theme.title }
        Caption {
            objectName: "Text_Version"
            x: Theme.gapLarge; y: 1850; width: 1000; height: 44
            size: Theme.tiny
            opacity: 0.7
            Attach { type: "VersionText" }
        }
    }

    IntroView {}
    PrivacyPolicyPopup {}
    NicknameInputter { closable: false }
    View {
        objectName: "Curtain"
        sortingLayer: View.Fader
        Fader { faderId: 1000000; color: Theme.night; startsCovered: true }
    }
}
