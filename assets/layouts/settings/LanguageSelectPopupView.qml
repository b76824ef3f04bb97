import QtQuick
import Engine
import Widgets

Popup {
    view: "LanguageSelectPopupView"
    titleKey: 2000008
    panelWidth: 880
    contentHeight: grid.height

    ToggleGroup {
        anchors.fill: parent

        Grid {
            id: grid

            columns: 2
            spacing: Theme.gap

            TabButton { objectName: "Toggle_en"; icon: "flags/en"; width: 396; height: 124 }
            TabButton { objectName: "Toggle_es"; icon: "flags/es"; width: 396; height: 124 }
            TabButton { objectName: "Toggle_ko"; icon: "flags/ko"; width: 396; height: 124 }
            TabButton { objectName: "Toggle_ja"; icon: "flags/ja"; width: 396; height: 124 }
            TabButton { objectName: "Toggle_zh-Hans"; icon: "flags/zh-Hans"; width: 396; height: 124 }
            TabButton { objectName: "Toggle_zh-Hant"; icon: "flags/zh-Hant"; width: 396; height: 124 }

        }
    }
}
