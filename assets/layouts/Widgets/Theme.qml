pragma Singleton
import QtQuick

// Every colour, size and spacing of the screens. Layouts name these and spell out none of their own.
QtObject {
    readonly property color outline: "#120e28"
    readonly property color night: "#0d0f26"
    readonly property color well: "#151838"
    readonly property color panel: "#2b3168"
    readonly property color panelShade: "#1e224e"
    readonly property color rim: "#5964b4"
    readonly property color dim: "#c0070818"
    readonly property color veil: "#b80b0c22"
    readonly property color glass: "#a80d0f26"

    readonly property color text: "#fff8e7"
    readonly property color muted: "#aeb6e6"
    readonly property color gold: "#ffd35c"
    readonly property color good: "#8ee85f"
    readonly property color bad: "#ff6b6b"
    readonly property color info: "#6fd3ff"

    // By EGrade; the same colours as GradeUtils::GetColor.
    readonly property var grades: ["#ffffff", "#ffffff", "#7ad241", "#40bcd1", "#efbb41", "#bf37db", "#db3744",
                                   "#00fdff", "#ffd736"]

    // What plates, buttons and bars are painted in. Gold is for the one main action of a screen.
    readonly property var tones: ({
        gold: { light: "#ffeaa0", top: "#ffcf4a", bottom: "#f59a1e", lip: "#b25c14", ink: "#5c2a08" },
        blue: { light: "#a8d8ff", top: "#58a6f7", bottom: "#3672dc", lip: "#23459c", ink: "#15275e" },
        green: { light: "#cdf7a0", top: "#84d848", bottom: "#46a832", lip: "#296c28", ink: "#153f18" },
        red: { light: "#ffb5a3", top: "#f7695c", bottom: "#d33847", lip: "#8a2038", ink: "#501024" },
        purple: { light: "#e0bcff", top: "#b074f2", bottom: "#7f45d0", lip: "#502a92", ink: "#2c1558" },
        grey: { light: "#9ca1b8", top: "#767b96", bottom: "#5b5f7a", lip: "#3b3e55", ink: "#26283a" },
        navy: { light: "#6873c4", top: "#434c96", bottom: "#343b7c", lip: "#21265a", ink: "#120e28" },
        card: { light: "#505aa6", top: "#3b4386", bottom: "#313873", lip: "#232856", ink: "#120e28" }
    })

    readonly property int tiny: 24
    readonly property int small: 28
    readonly property int normal: 34
    readonly property int large: 40
    readonly property int title: 50
    readonly property int huge: 76

    readonly property int gapSmall: 8
    readonly property int gap: 16
    readonly property int pad: 24
    readonly property int gapLarge: 40
    readonly property int radius: 24
    readonly property int line: 4

    readonly property int screenWidth: 1080
    readonly property int screenHeight: 1920
    readonly property int topHudHeight: 290
    readonly property int tabTop: 820
    readonly property int tabBarTop: 1750
    readonly property int tabBarHeight: screenHeight - tabBarTop
}
