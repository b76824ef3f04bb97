import QtQuick
import Engine
import Widgets

// Goes wherever cash prices are shown.
Caption { anchors.bottom: parent.bottom; width: parent.width; height: 40; size: Theme.tiny; textKey: 2130011 }
