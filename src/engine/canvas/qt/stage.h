#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/canvas/pointer_router.h"
#include "engine/canvas/qt/pictures.h"
#include "engine/canvas/qt/raster_item.h"
#include "engine/core/scope.h"

namespace lf {

class PointerItem;
class RectTransform;

// The Qt side of the canvas: the QML engine, the window (which need never be shown) and the tree of items in it.
class Stage : public QObject {
public:
    static Stage& Current();

    Stage();
    ~Stage() override;

    QQuickWindow& Window() const { return *_window; }
    // 1080x1920, scaled and centred in the window.
    QQuickItem& Root() const { return *_root; }
    qreal PixelsPerUnit() const;

    // Compiled once; throws with QML's own messages.
    QQmlComponent& Layout(std::string_view address);

    const QString& FontFamily() const { return _fontFamily; }
    void SetFontFamily(const QString& family);

    void AddElement(QQuickItem& item, RectTransform& element);
    // Hides the item now and deletes it at the next frame.
    void RemoveElement(QQuickItem& item);
    RectTransform* ElementOf(const QQuickItem& item) const;

    // Lays out the visible items of the top-level tree that holds `item`, or of all trees, without drawing.
    void LayOut(QQuickItem& item);
    // The topmost item that takes the pointer at a point of the root.
    PointerItem* HitTest(QPointF point) const;
    QImage Grab();
    // Has the window draw its next frame. It draws no other, but when it is shown or resized.
    void RequestFrame();
    // Draws a frame now, exactly as the game's window does. The window is shown from then on.
    void Draw();
    void CollectGarbage() { _qml->collectGarbage(); }

    Pictures Art;
    // Apart from the pictures, which a ticking counter would otherwise push out.
    QCache<QString, RasterItem::Raster> LabelRasters{6 << 20};
    PointerRouter Pointer;
    Signal<QPainter*> PaintingField;
    // The editor of the text field being edited.
    QPointer<QQuickItem> Editor;

private:
    void BeginFrame();
    void FitRootToWindow();
    void DeleteRemovedItems();

    QString _fontFamily;
    std::unique_ptr<QQmlEngine> _qml;
    std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> _layouts;
    std::unique_ptr<QQuickWindow> _window;
    QQuickItem* _root = nullptr;
    std::unordered_map<const QObject*, RectTransform*> _elements;
    std::vector<QPointer<QQuickItem>> _removed;
    Scope _frames;
};

}  // namespace lf
