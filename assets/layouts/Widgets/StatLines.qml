import QtQuick
import Engine

// A line for each stat that an item can carry, named after the stat: the inside of StatsCard and StatsList.
Grid {
    id: lines

    property int lineHeight: 48

    width: parent ? parent.width : 0
    columns: 1
    spacing: 6

    Repeater {
        model: [
            ["ATK", 1000, "atk"], ["ATKAdd", 1008, "atk"], ["ATKAddAccessorie", 1022, "atk"], ["ATKAddPet", 2100040, "atk"],
            ["HP", 1001, "hp"], ["HPAdd", 1018, "hp"], ["HPAddAccessorie", 1023, "hp"],
            ["DEF", 1002, "def"], ["DEFAdd", 1020, "def"], ["DEFAddAccessorie", 1024, "def"], ["DEFAddPet", 2100041, "def"],
            ["Penetration", 1003, "penetration"], ["Hit", 1004, "hit"], ["Miss", 1005, "miss"]
        ]

        StatRow {
            required property var modelData

            objectName: modelData[0]
            width: (lines.width - lines.spacing * (lines.columns - 1)) / lines.columns
            height: lines.lineHeight
            nameKey: modelData[1]
            icon: "stats/" + modelData[2]
            valueKey: 10001
            visible: false
        }
    }
}
