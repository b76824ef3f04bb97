import QtQuick
import Engine
import Widgets

ViewRoot {
    view: "IntroView"
    visible: false

    Item {
        objectName: "Slides"
        anchors.fill: parent
        Image {
            objectName: "Slide1"; visible: false; anchors.fill: parent; picture: "title/intro_1"
            Floating { x: 130; y: 430; width: 200; height: 200; picture: "title/paper_lantern"; rise: 30 }
            Floating { x: 790; y: 300; width: 170; height: 170; picture: "title/paper_lantern"; period: 4600 }
        }
        Image {
            objectName: "Slide2"; visible: false; anchors.fill: parent; picture: "title/intro_2"
            Particles {
                x: 500; y: 540; width: 80; height: 60
                color: Theme.gold
                rate: 26; loop: true; playOnEnable: true
                lifetime: 2.4; speed: 360; spread: 360; gravity: 220; startSize: 34; endSize: 8
            }
        }
        Image {
            objectName: "Slide3"; visible: false; anchors.fill: parent; picture: "title/intro_3"
            Image { x: 190; y: 600; width: 700; height: 700; picture: "figures/boss_lich"; mirror: true }
            Floating { x: 740; y: 620; width: 240; height: 240; picture: "figures/bat"; mirror: true; period: 1400 }
            Floating { x: 70; y: 700; width: 250; height: 250; picture: "figures/ghost"; rise: 26 }
            Image { x: 70; y: 1080; width: 330; height: 330; picture: "figures/goblin" }
            Image { x: 680; y: 1070; width: 350; height: 350; picture: "figures/wolf"; mirror: true }
            Image { x: 420; y: 1210; width: 250; height: 250; picture: "figures/slime"; mirror: true }
        }
        Image {
            objectName: "Slide4"; visible: false; anchors.fill: parent; picture: "title/intro_4"
            Image { x: 250; y: 1404; width: 360; height: 70; picture: "fx/shadow"; stretch: true }
            Image { x: 170; y: 950; width: 520; height: 520; picture: "figures/hero_knight" }
            Floating { x: 90; y: 900; width: 180; height: 180; picture: "figures/pet_firefly"; rise: 22; period: 2400 }
        }
    }

    Box {
        x: 60; y: 1510; width: 960; height: 280
        radius: 36
        color: Theme.glass
        borderColor: Theme.rim
        borderWidth: Theme.line
        Divider { x: 180; y: -8; width: 600 }
        Item {
            objectName: "Captions"
            anchors.fill: parent
            anchors.margins: Theme.gapLarge
            Body { anchors.fill: parent; textKey: 2040050; size: 44; align: Qt.AlignLeft; verticalAlign: Qt.AlignTop }
            Label { visible: false; textKey: 2040051 }
            Label { visible: false; textKey: 2040052 }
            Label { visible: false; textKey: 2040053 }
        }
    }
    Row {
        objectName: "Prompt"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1816
        spacing: Theme.gap
        Caption { anchors.verticalCenter: parent.verticalCenter; textKey: 2040054; color: Theme.gold; size: Theme.normal }
        Icon { anchors.verticalCenter: parent.verticalCenter; size: 48; picture: "ui/arrow_right" }
    }
    Button { objectName: "Button_Start"; anchors.fill: parent }
}
