/*
 * Declares the QML types of the controls as a chain: PointerItem brings the press and hover state,
 * SelectableItem the switch for being operated, and the concrete controls build on one of the two.
 * Properties are mostly plain members, so C++ code that writes one directly must also emit its
 * signal, as Assign does, or bindings keep the old value.
 */
#pragma once

#include <QPointer>

#include "engine/canvas/qt/structure_items.h"

// The QML faces of the controls that take the pointer. They hold settings and look states only: the behaviour is in
// the components of the same names.
namespace lf {

class PointerItem : public ControlItem {
    Q_OBJECT
    Q_PROPERTY(bool pressed MEMBER Pressed NOTIFY pressedChanged)
    Q_PROPERTY(bool hovered MEMBER Hovered NOTIFY hoveredChanged)
    Q_PROPERTY(bool takesDrag MEMBER TakesDrag)

public:
    // Whether the item takes the pointer at this moment. An override may let it through to what
    // lies behind, depending on the item's state.
    virtual bool StopsPointer() const { return true; }

    bool Pressed = false;
    bool Hovered = false;
    // Moves during a press then go to the area itself and are not handed to a list around it.
    // Scroll items set it too, but the router turns their drags into scrolling.
    bool TakesDrag = false;

Q_SIGNALS:
    void pressedChanged();
    void hoveredChanged();
};

class SelectableItem : public PointerItem {
    Q_OBJECT
    Q_PROPERTY(bool interactable MEMBER Interactable NOTIFY interactableChanged)
    Q_PROPERTY(bool usable READ IsUsable NOTIFY usableChanged)

public:
    SelectableItem();

    // True only if its own flag and those of all the groups around it are on.
    bool IsUsable() const;

    bool Interactable = true;

Q_SIGNALS:
    void interactableChanged();
    void usableChanged();
};

class ButtonItem : public SelectableItem {
    Q_OBJECT
};

// Takes no pointer itself. Toggles inside it join it unless they name another group or are not
// `grouped`.
class ToggleGroupItem : public ControlItem {
    Q_OBJECT
    Q_PROPERTY(bool allowSwitchOff MEMBER AllowSwitchOff)

public:
    bool AllowSwitchOff = false;
};

class ToggleItem : public SelectableItem {
    Q_OBJECT
    Q_PROPERTY(bool isOn MEMBER IsOn NOTIFY isOnChanged)
    Q_PROPERTY(QQuickItem* group MEMBER Group)
    Q_PROPERTY(bool grouped MEMBER Grouped)

public:
    bool IsOn = false;
    // Null means the nearest group around the toggle. It is read when the layout is built, and
    // only if Grouped is set.
    QQuickItem* Group = nullptr;
    bool Grouped = true;

Q_SIGNALS:
    void isOnChanged();
};

class SliderItem : public SelectableItem {
    Q_OBJECT
    Q_PROPERTY(float value MEMBER Value NOTIFY changed)
    Q_PROPERTY(float minValue MEMBER Min NOTIFY changed)
    Q_PROPERTY(float maxValue MEMBER Max NOTIFY changed)
    Q_PROPERTY(bool wholeNumbers MEMBER WholeNumbers)
    Q_PROPERTY(float position READ Position NOTIFY changed)

public:
    SliderItem();

    // Sliders start with Interactable off, as mere bars, and then do not keep the pointer from
    // what lies behind.
    bool StopsPointer() const override { return Interactable; }
    // Stays within 0 to 1 whatever the value is, and is 0 for an empty range.
    float Position() const;

    float Value = 0;
    float Min = 0;
    float Max = 1;
    bool WholeNumbers = false;

Q_SIGNALS:
    void changed();
};

// The base of Engine/TextField.qml, which adds the editor and the placeholder.
class TextFieldItem : public SelectableItem {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* editor MEMBER Editor)
    Q_PROPERTY(QString fontFamily MEMBER FontFamily NOTIFY fontFamilyChanged)

public:
    QQuickItem* Editor = nullptr;
    QString FontFamily;
    bool WasSubmitted = false;

    // Only leaves a mark and emits nothing, so whoever handles the submission has to look at the
    // flag.
    Q_INVOKABLE void submit() { WasSubmitted = true; }

Q_SIGNALS:
    void fontFamilyChanged();
};

class ScrollItem : public PointerItem {
    Q_OBJECT
    Q_PROPERTY(bool horizontal MEMBER Horizontal)
    Q_PROPERTY(bool vertical MEMBER Vertical)
    Q_PROPERTY(QQuickItem* content READ Content WRITE SetContent NOTIFY moved)
    Q_PROPERTY(qreal position READ Position NOTIFY moved)
    Q_PROPERTY(qreal visibleShare READ VisibleShare NOTIFY moved)

public:
    ScrollItem();

    QQuickItem* Content() const { return _content; }
    // Null is allowed; offset and range are then zero.
    void SetContent(QQuickItem* content);
    // How far the content is scrolled from its top left, and how far it can be.
    QPointF Offset() const;
    // Zero in a direction that is switched off or in which the content fits.
    QPointF Range() const;
    // 0 at the start and 1 at the end, but not clamped, so content pulled past an edge gives less
    // than 0 or more than 1. The upright direction counts if it is on, else the sideways one.
    qreal Position() const;
    qreal VisibleShare() const;

    bool Horizontal = false;
    bool Vertical = true;

Q_SIGNALS:
    void moved();

protected:
    void componentComplete() override;

private:
    // Becomes null by itself when the content is destroyed.
    QPointer<QQuickItem> _content;
};

// The base of Engine/Fader.qml.
class FaderItem : public PointerItem {
    Q_OBJECT
    Q_PROPERTY(int faderId MEMBER Id)
    Q_PROPERTY(bool startsCovered MEMBER StartsCovered)

public:
    // Even a nearly faded cover stops touches; only at opacity 0 do they pass.
    bool StopsPointer() const override { return opacity() > 0; }

    int Id = 0;
    bool StartsCovered = false;
};

}  // namespace lf
