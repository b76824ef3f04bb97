#pragma once

#include <QQmlComponent>
#include <QQuickItem>

namespace lf {

// The base of the QML types that have a C++ side. `control` may name a registered subclass to make in place of the
// plain component.
class ControlItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString control MEMBER ControlType)

public:
    QString ControlType;
};

// `Attach`: asks for a C++ component on the element it is written in. It is an item, though never drawn, because an
// item keeps its declared owner as QObject parent when a widget redirects its children to an inner element.
class AttachItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString type MEMBER Type)

public:
    AttachItem() { setVisible(false); }

    QString Type;
};

// `Template`: wraps an element that code clones. The loader makes the first copy in its place.
class TemplateItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* source MEMBER Source)
    Q_CLASSINFO("DefaultProperty", "source")

public:
    TemplateItem() { setVisible(false); }

    QQmlComponent* Source = nullptr;
};

// `Decoration`: wraps one box or picture, with its children, and makes it when the parent is first drawn. Most of
// what a scene holds never is. Nothing inside can be found by name, take the pointer, or be a label or a positioner.
// Ids given inside it are known only inside it; ids of the file around it can be read from inside.
class DecorationItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* source MEMBER _source)
    Q_CLASSINFO("DefaultProperty", "source")

public:
    bool IsRealized() const { return !_source; }
    void Realize();

private:
    QQmlComponent* _source = nullptr;
};

// `FieldCover`: promises that its rectangle is painted over solidly, so that the field need not be drawn there.
class FieldCoverItem : public QQuickItem {
    Q_OBJECT
};

// `CanvasGroup`: fades, disables or lets the pointer through a whole subtree.
class GroupItem : public ControlItem {
    Q_OBJECT
    Q_PROPERTY(bool interactable MEMBER Interactable NOTIFY interactableChanged)
    Q_PROPERTY(bool blocksPointer MEMBER BlocksPointer)

public:
    GroupItem();

    bool Interactable = true;
    bool BlocksPointer = true;

Q_SIGNALS:
    void interactableChanged();
};

// `View`: a group the size of the screen. With a sorting layer it is drawn in that layer, wherever it is nested.
class ViewItem : public GroupItem {
    Q_OBJECT
    Q_PROPERTY(Layer sortingLayer MEMBER SortingLayer)
    Q_PROPERTY(int sortingOrder MEMBER SortingOrder)

public:
    enum Layer {
        Inherit,
        Joystick,
        Hud,
        Tabs,
        Popups,
        Tutorial,
        Banners,
        PowerSave,
        Fader,
        Loading,
        Dialog,
        NetworkWait,
        Overlay
    };
    Q_ENUM(Layer)

    ViewItem();

    Layer SortingLayer = Inherit;
    int SortingOrder = 0;
};

// Throws with QML's own messages.
QQuickItem& CreateItem(QQmlComponent& source, QQuickItem& parent);

// The closest item of a type among the ancestors of `item`.
template <class T>
T* Enclosing(const QQuickItem& item) {
    for (QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (auto* found = qobject_cast<T*>(above)) return found;
    }
    return nullptr;
}

}  // namespace lf
