import QtQuick
import Engine
import Widgets

// The sanctuary tab: four pages under one switcher, in the order in which they unlock. A page is 1032 by 724.
TabPanel {
    view: "SanctuaryTabView"
    titleKey: 2090005
    icon: "ui/tab_sanctuary"

    TabStrip {
        id: switcher

        objectName: "Contents"

        TabButton {
            objectName: "Toggle_Artifacts"; icon: "artifacts/chalice"; labelKey: 3403010; isOn: true
            Link { shows: "SanctuaryArtifactTapView" }
            RedDot { name: "SANCTUARY_ARTIFACT"; parentName: "SANCTUARY" }
        }
        TabButton {
            objectName: "Toggle_Altars"; icon: "sanctuary/altar_attack"; labelKey: 3403012
            Link { shows: "AltarTabView" }
            ContentLock { key: 12; radius: 20 }
        }
        TabButton {
            objectName: "Toggle_Slates"; icon: "sanctuary/slate_critical"; labelKey: 3403017
            Link { shows: "SlateTapView" }
            RedDot { name: "SANCTUARY_SLATE"; parentName: "SANCTUARY" }
            ContentLock { key: 17; radius: 20 }
        }
        TabButton {
            objectName: "Toggle_Essences"; icon: "sanctuary/essence@teal"; labelKey: 3403016
            Link { shows: "EssenceTapView" }
            RedDot { name: "SANCTUARY_ESSENCE"; parentName: "SANCTUARY" }
            ContentLock { key: 16; radius: 20 }
        }
    }
    Item {
        anchors.fill: parent
        anchors.topMargin: switcher.height + 12

        SanctuaryArtifactTapView {}
        AltarTabView { visible: false }
        SlateTapView { visible: false }
        EssenceTapView { visible: false }
    }
}
