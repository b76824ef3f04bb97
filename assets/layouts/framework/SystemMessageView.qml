import QtQuick
import Engine
import Widgets

ViewRoot {
    view: "SystemMessageView"
    sortingLayer: View.Banners
    sortingOrder: 10

    Toast { objectName: "DefaultImportant"; y: 370; accent: Theme.gold; textColor: Theme.gold; icon: "ui/notice" }
    Toast { objectName: "ErrorImportant"; y: 480; accent: Theme.bad; textColor: Theme.bad; icon: "ui/warning" }
    Toast { objectName: "DefaultNormal"; y: 590 }
    Toast { objectName: "ErrorNormal"; y: 700; accent: Theme.bad; icon: "ui/warning" }
}
