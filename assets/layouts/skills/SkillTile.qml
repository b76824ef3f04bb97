import QtQuick
import Engine
import Widgets

// A skill's picture in a rim of its grade's colour: "GradeFrame" and "SkillIcon".
Image {
    id: tile

    property int size: 120

    objectName: "GradeFrame"
    width: size
    height: size
    picture: "widgets/slot"

    Icon { objectName: "SkillIcon"; anchors.centerIn: parent; size: tile.size * 0.9 }
}
