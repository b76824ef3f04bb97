import QtQuick
import Engine
import Widgets

// The mileage that a purchase earns.
Chip { objectName: "Mileage"; width: 140; height: 48; icon: "items/mileage"; labelKey: 2030027 }
