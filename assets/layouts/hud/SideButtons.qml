import QtQuick
import Engine
import Widgets

// The two columns of buttons beside the field. Dungeons do without them.
View {
    sortingLayer: View.Hud

    Attach { type: "HiderByScence"; property bool isHideDungeonScene: true }
    Column {
        x: Theme.pad
        y: 300
        spacing: 26

        SideButton { objectName: "Button_Events"; icon: "ui/event"; labelKey: 2090010; opens: "EventPopupView"; dot: "EVENT"; dotDisappears: "Click" }

        SideButton { objectName: "Button_Pass"; icon: "ui/pass"; labelKey: 2090011; opens: "PassPopupView"; dot: "PASS" }

        SideButton { objectName: "Button_Buffs"; icon: "ui/buff"; labelKey: 2090012; opens: "BuffAdsPopupView"; dot: "buff_root" }

        SideButton { objectName: "Button_HotTime"; icon: "ui/hot_time"; labelKey: 2090013; opens: "HotTimePopupView"; dot: "HOT_TIME" }
    }
    Column {
        x: parent.width - width - Theme.pad
        y: 300
        spacing: 26

        SideButton { objectName: "Button_Missions"; icon: "ui/mission"; labelKey: 2090014; opens: "MissionPopupView"; dot: "MISSION" }

        SideButton { objectName: "Button_Guide"; icon: "ui/guide"; labelKey: 2090015; opens: "GuideQuestWindowView"; dot: "GUIDE_QUEST" }

        SideButton {
            objectName: "Button_Dungeons"; icon: "ui/dungeon"; labelKey: 2090016; opens: "DungeonEnterPopupView"; dot: "DUNGEON_LIST"
            ContentLock { key: 13; radius: 50 }
        }
    }
}
