import QtQuick
import Engine
import Widgets

// What the menu button drops down: the windows that are not needed every minute.
View {
    sortingLayer: View.Popups
    visible: false

    Dimmer {
        color: Qt.alpha(Theme.night, 0.45)

        Link { closes: "MenuGrid" }
    }
    Panel {
        x: parent.width - width - Theme.gap
        y: 132
        width: grid.width + 60
        height: grid.height + 60

        Grid {
            id: grid

            x: 30
            y: 30
            columns: 3
            spacing: 14

            MenuEntry { objectName: "Button_Mail"; icon: "ui/mail"; labelKey: 2090020; opens: "MailTabView"; dot: "MAIL" }

            MenuEntry { objectName: "Button_Attendance"; icon: "ui/attendance"; labelKey: 2090021; opens: "AttendanceBookTabView"; dot: "ATTENDANCE" }

            MenuEntry { objectName: "Button_Packages"; icon: "ui/package"; labelKey: 2090022; opens: "EventPackageGuidePopupView" }

            MenuEntry { objectName: "Button_Stages"; icon: "ui/stage"; labelKey: 2090023; opens: "StageTabView"; stageOnly: true }

            MenuEntry { objectName: "Button_Milestones"; icon: "ui/milestone"; labelKey: 2090024; opens: "RankingPopupView"; dot: "stage_reward" }

            MenuEntry { objectName: "Button_Ranking"; icon: "ui/ranking"; labelKey: 2090025; opens: "RankingView" }

            MenuEntry { objectName: "Button_Status"; icon: "ui/status"; labelKey: 2090026; opens: "CharacterStatusDetailPopupView" }

            MenuEntry {
                objectName: "Button_NoAds"; icon: "shop/no_ads"; labelKey: 2090027; opens: "AdsPackageGuidePopupView"
                ContentLock { key: 23 }
            }

            MenuEntry { objectName: "Button_Coupon"; icon: "ui/coupon"; labelKey: 2090028; opens: "CouponePopupView" }

            Item {
                objectName: "LoungeView"; width: lounge.width; height: lounge.height
                Attach { type: "LoungeView" }
                MenuEntry { id: lounge; objectName: "LoungeButton"; icon: "ui/lounge"; labelKey: 2090029 }
            }

            MenuEntry { objectName: "Button_PowerSave"; icon: "ui/power_save"; labelKey: 2090030; opens: "SaveModePopupView" }

            MenuEntry { objectName: "Button_Settings"; icon: "ui/settings"; labelKey: 2090031; opens: "SettingPopupView" }
        }
    }
    CloseButton {
        x: parent.width - width - Theme.pad
        y: 20
        size: 100

        Link { closes: "MenuGrid" }
    }
}
