import QtQuick
import Engine
import Widgets

ViewRoot {
    view: "CompletionOpenerView"

    Destination { goals: ["CompleteDailyQuest"]; opens: ["MissionPopupView", "MissionPopupView/Toggle_Daily"] }
}
