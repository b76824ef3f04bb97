import QtQuick
import Engine
import Widgets

// The growth tab's skill page: the bonus of all levels, and the active or the passive skills.
Page {
    id: page

    function dotName(kind, index) { return "GROWTH_SKILL_" + kind + "_SLOT_" + String(index + 1).padStart(2, "0") }

    view: "GrowthSkillTabView"

    Card {
        objectName: "Bonus"
        height: 124

        Attach { type: "SkillLevelSlider" }
        Icon { x: 16; y: 12; size: 96; picture: "ui/skill" }
        Amount { objectName: "Text_Level"; x: 124; y: 12; width: 380; height: 48; align: Qt.AlignLeft; textKey: 2110000 }
        Bar { objectName: "Slider"; x: 124; y: 62; width: 380; height: 42; tone: "purple"; labelKey: 10017 }
        Amount { objectName: "Text_SkillStrength"; x: 530; y: 12; width: 478; height: 48; align: Qt.AlignRight; color: Theme.gold; textKey: 2110001 }
        Caption { objectName: "Text_Guide"; x: 530; y: 56; width: 478; height: 58; size: Theme.tiny; minSize: 18; wrap: true; align: Qt.AlignRight; textKey: 2110002 }
    }
    TabStrip {
        y: 136
        width: 460
        height: 76

        TabButton {
            objectName: "Toggle_Active"; tone: "blue"; labelKey: 2110003; isOn: true
            Link { shows: "ActiveSkills" }
            RedDot { name: "GROWTH_SKILL_ACTIVE"; parentName: "GROWTH_SKILL" }
        }
        TabButton {
            objectName: "Toggle_Passive"; tone: "blue"; labelKey: 2110004
            Link { shows: "PassiveSkills" }
            RedDot { name: "GROWTH_SKILL_PASSIVE"; parentName: "GROWTH_SKILL" }
        }
    }
    ActionButton { objectName: "Button_Equip"; x: 496; y: 132; width: 264; height: 84; tone: "green"; labelKey: 2110005 }
    ActionButton { objectName: "Button_Enchant"; x: 768; y: 132; width: 264; height: 84; labelKey: 2030012 }
    Well {
        id: list

        function rowHeight(rows) { return (height - 24 - (rows - 1) * Theme.gapSmall) / rows }

        anchors.fill: parent
        anchors.topMargin: 224

        Grid {
            objectName: "ActiveSkills"
            anchors.centerIn: parent
            columns: 3
            spacing: Theme.gapSmall

            Repeater {
                model: 12

                SkillCard {
                    objectName: "Skill_" + (index + 1); width: 330; height: list.rowHeight(4)
                    RedDot { name: page.dotName("ACTIVE", index); parentName: "GROWTH_SKILL_ACTIVE"; isLeft: true }
                }
            }
        }
        Grid {
            objectName: "PassiveSkills"
            anchors.centerIn: parent
            columns: 2
            spacing: Theme.gapSmall
            visible: false

            Repeater {
                model: 6

                SkillCard {
                    objectName: "Skill_" + (index + 100); width: 499; height: list.rowHeight(3)
                    RedDot { name: page.dotName("PASSIVE", index); parentName: "GROWTH_SKILL_PASSIVE"; isLeft: true }
                }
            }
        }
    }
}
