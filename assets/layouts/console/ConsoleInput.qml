import QtQuick
import Engine
import Widgets

InputBox { objectName: "Input"; width: 190; height: 80; padding: 14; text: "1" }
