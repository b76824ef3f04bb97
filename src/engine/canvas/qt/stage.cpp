#include "engine/canvas/qt/stage.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <algorithm>
#include <optional>

#include "engine/canvas/input.h"
#include "engine/canvas/qt/control_items.h"
#include "engine/canvas/qt/conversions.h"
#include "engine/canvas/qt/frame_preparation.h"
#include "engine/canvas/qt/label_item.h"
#include "engine/canvas/qt/qt_runtime.h"
#include "engine/core/log.h"
#include "engine/core/spare_time.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/assets.h"
#include "engine/platform/heap.h"

namespace lf {
namespace {

constexpr QSize FirstWindowSize(540, 960);
constexpr int MaxLayoutPasses = 8;
constexpr double SecondsBetweenHeapTrims = 45;

// Hands the mouse to our own hit-testing. Keys go Qt's way, to the text field being edited.
class StageWindow : public QQuickWindow {
public:
    explicit StageWindow(Stage& stage) : _stage(stage) { QCoreApplication::instance()->installEventFilter(this); }
    ~StageWindow() override { QCoreApplication::instance()->removeEventFilter(this); }

    void RequestFrame() {
        _isFrameRequested = true;
        update();
    }

    // Draws a frame now, with its drawing timed from `drawingStart`.
    void DrawSince(double drawingStart) {
        _drawingStart = drawingStart;
        RequestFrame();
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(this, &request);
        _drawingStart.reset();
    }

protected:
    bool event(QEvent* event) override {
        switch (event->type()) {
            case QEvent::UpdateRequest: {
                // Making a frame changes items, and each change asks Qt for yet another frame, at once.
                if (!std::exchange(_isFrameRequested, false)) return true;
                const double drawingStart = _drawingStart.value_or(Time::WorkSeconds());
                const bool isHandled = QQuickWindow::event(event);
                SpareTime::Spend(Time::WorkSeconds() - drawingStart);
                return isHandled;
            }
            case QEvent::MouseMove:
                Input::MovePointer(PointOf(*event));
                return true;
            case QEvent::MouseButtonPress:
                (IsPrimary(*event) ? Input::PressPointer : Input::PressOtherButton)(PointOf(*event));
                return true;
            case QEvent::MouseButtonRelease:
                if (IsPrimary(*event)) Input::ReleasePointer(PointOf(*event));
                return true;
            case QEvent::Wheel: {
                const QPointF turn = static_cast<QWheelEvent*>(event)->angleDelta();
                Input::TurnWheel(PointOf(*event), FromQt(turn / QWheelEvent::DefaultDeltasPerStep)[turn.y() != 0]);
                return true;
            }
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::TouchCancel:
                if (!Application::Screen().MultiTouch) {
                    FollowFirstTouch(static_cast<QTouchEvent&>(*event));
                    return true;
                }
                // Refused touches come back as mouse events.
                event->ignore();
                return false;
            case QEvent::MouseButtonDblClick:
                // It has come as a press already.
                event->ignore();
                return false;
            default:
                return QQuickWindow::event(event);
        }
    }

    // An input method keeps the keys to itself, and Qt hands what it makes of them to the item being edited, past the
    // window: so they are heard on their way there. The event goes on to the item.
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::InputMethod) return false;
        const auto* item = qobject_cast<const QQuickItem*>(receiver);
        if (item && item->window() == this) HearInputMethod(static_cast<const QInputMethodEvent&>(*event));
        return false;
    }

    // A syllable or a word put together, or the text being composed changed by a key: either is a key, pressed and let
    // go at once.
    void HearInputMethod(const QInputMethodEvent& event) {
        const bool isComposing = std::exchange(_composing, event.preeditString()) != event.preeditString();
        if (event.commitString().isEmpty() && !isComposing) return;
        Input::PressKey(Qt::Key_unknown);
        Input::ReleaseKey(Qt::Key_unknown);
    }

    void keyPressEvent(QKeyEvent* event) override {
        // Every key is heard while it is held, the back key too.
        if (!event->isAutoRepeat()) Input::PressKey(event->key());
        // Still handed on: the text field being edited takes it from here.
        if (event->key() != Qt::Key_Escape && event->key() != Qt::Key_Back) return QQuickWindow::keyPressEvent(event);
        if (!event->isAutoRepeat()) Input::PressBack();
    }

    void keyReleaseEvent(QKeyEvent* event) override {
        if (!event->isAutoRepeat()) Input::ReleaseKey(event->key());
        QQuickWindow::keyReleaseEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override {
        Input::ReleaseKeys();
        QQuickWindow::focusOutEvent(event);
    }

private:
    // The finger that comes down first is the pointer until it lifts; the others count for nothing, even after.
    void FollowFirstTouch(QTouchEvent& event) {
        event.accept();
        for (const QEventPoint& point : event.points()) {
            if (!_touch && point.state() == QEventPoint::Pressed) {
                _touch = point.id();
                Input::PressPointer(PointOf(point));
            } else if (point.id() == _touch && point.state() == QEventPoint::Updated) {
                Input::MovePointer(PointOf(point));
            } else if (point.id() == _touch && point.state() == QEventPoint::Released) {
                Input::ReleasePointer(PointOf(point));
                _touch.reset();
            }
        }
        if (event.type() == QEvent::TouchCancel && std::exchange(_touch, std::nullopt)) {
            Input::ReleasePointer(Input::PointerPosition());
        }
    }

    static bool IsPrimary(const QEvent& event) {
        return static_cast<const QSinglePointEvent&>(event).button() == Qt::LeftButton;
    }

    Vec2 PointOf(const QEvent& event) const {
        return ToCanvasPoint(_stage.Root().mapFromScene(static_cast<const QSinglePointEvent&>(event).position()));
    }

    Vec2 PointOf(const QEventPoint& point) const {
        return ToCanvasPoint(_stage.Root().mapFromScene(point.scenePosition()));
    }

    Stage& _stage;
    bool _isFrameRequested = false;
    // Set while Stage::Draw draws, which times the frame from before the window was shown.
    std::optional<double> _drawingStart;
    std::optional<int> _touch;
    QString _composing;
};

// One pass, children first. Returns a digest of the resulting geometry.
size_t Polish(QQuickItem& item, size_t digest) {
    for (QQuickItem* child : item.childItems()) {
        if (child->isVisible()) digest = Polish(*child, digest);
    }
    item.ensurePolished();
    return qHashMulti(digest, item.x(), item.y(), item.width(), item.height());
}

PointerItem* TopmostAt(QQuickItem& item, QPointF scenePoint) {
    if (!item.isVisible()) return nullptr;
    if (auto* group = qobject_cast<GroupItem*>(&item); group && !group->BlocksPointer) return nullptr;
    const auto isInside = [&] { return item.contains(item.mapFromScene(scenePoint)); };
    if (item.clip() && !isInside()) return nullptr;

    PointerItem* topmost = nullptr;
    qreal topmostZ = 0;
    const auto children = item.childItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (topmost && (*child)->z() <= topmostZ) continue;
        if (PointerItem* hit = TopmostAt(**child, scenePoint)) {
            topmost = hit;
            topmostZ = (*child)->z();
        }
    }
    if (topmost) return topmost;
    auto* pointer = qobject_cast<PointerItem*>(&item);
    return pointer && pointer->StopsPointer() && isInside() ? pointer : nullptr;
}

void ApplyFont(QQuickItem& item, const QString& family) {
    if (auto* label = qobject_cast<LabelItem*>(&item)) label->Remeasure();
    if (auto* field = qobject_cast<TextFieldItem*>(&item)) {
        Assign(*field, &TextFieldItem::FontFamily, family, &TextFieldItem::fontFamilyChanged);
    }
    for (QQuickItem* child : item.childItems()) ApplyFont(*child, family);
}

int DepthOf(const QQuickItem* item) {
    if (!item) return 0;
    return 1 + DepthOf(item->parent() ? qobject_cast<const QQuickItem*>(item->parent()) : item->parentItem());
}

}  // namespace

Stage& Stage::Current() { return *Canvas::Current()._stage; }

Stage::Stage() : Pointer(*this), _qml(std::make_unique<QQmlEngine>()), _window(std::make_unique<StageWindow>(*this)) {
    _qml->addImportPath("qrc:/assets/layouts");
    _qml->setOutputWarningsToStandardError(false);
    connect(_qml.get(), &QQmlEngine::warnings, this, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings) Log::Error(warning.toString().toStdString());
    });

    _window->setColor(Qt::black);
    _window->resize(FirstWindowSize);
    _root = new QQuickItem(_window->contentItem());
    _root->setSize({Canvas::Width, Canvas::Height});
    _root->setTransformOrigin(QQuickItem::TopLeft);
    _root->setClip(true);
    auto* field = new FieldItem(*this);
    FitRootToWindow();

    connect(_window.get(), &QWindow::widthChanged, this, &Stage::FitRootToWindow);
    connect(_window.get(), &QWindow::heightChanged, this, &Stage::FitRootToWindow);
    // Qt has laid the items out by then, and has not yet asked them what to draw.
    connect(_window.get(), &QQuickWindow::afterAnimating, this, [this, field] { PrepareFrame(*this, *field); });
    _frames.Run(EveryFrame([this] { BeginFrame(); }));
    _frames.Run(Every(SecondsBetweenHeapTrims, Heap::Trim, EClock::Real));
}

Stage::~Stage() {
    _qml->disconnect(this);
    qDeleteAll(_root->findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly));
}

qreal Stage::PixelsPerUnit() const { return _root->scale() * _window->effectiveDevicePixelRatio(); }

QQmlComponent& Stage::Layout(std::string_view address) {
    if (const auto known = _layouts.find(address); known != _layouts.end()) return *known->second;
    auto layout = std::make_unique<QQmlComponent>(_qml.get());
    const std::string file = fmt::format("layouts/{}.qml", address);
    const std::string_view source = Assets::Read(file);
    layout->setData(QByteArray(source.data(), std::ssize(source)), QUrl("qrc:/assets/" + ToQt(file)));
    if (!layout->isReady()) {
        throw std::runtime_error(fmt::format("Layout {}: {}", address, layout->errorString().trimmed().toStdString()));
    }
    return *_layouts.emplace(address, std::move(layout)).first->second;
}

void Stage::SetFontFamily(const QString& family) {
    if (std::exchange(_fontFamily, family) != family) ApplyFont(*_root, family);
}

void Stage::AddElement(QQuickItem& item, RectTransform& element) {
    _elements[&item] = &element;
    connect(&item, &QObject::destroyed, this, [this](const QObject* gone) { _elements.erase(gone); });
}

void Stage::RemoveElement(QQuickItem& item) {
    _elements.erase(&item);
    item.setVisible(false);
    _removed.emplace_back(&item);
}

RectTransform* Stage::ElementOf(const QQuickItem& item) const {
    const auto found = _elements.find(&item);
    return found == _elements.end() ? nullptr : found->second;
}

void Stage::LayOut(QQuickItem& item) {
    QQuickItem* top = &item;
    while (top != _root && top->parentItem() && top->parentItem() != _root) top = top->parentItem();
    if (!top->isVisible()) return;

    // Widths flow down and heights flow up, so it can take a few passes to come to rest.
    size_t digest = 0;
    for (int pass = 0; pass < MaxLayoutPasses; ++pass) {
        const size_t before = std::exchange(digest, Polish(*top, 0));
        if (digest == before) break;
    }
}

PointerItem* Stage::HitTest(QPointF point) const { return TopmostAt(*_root, _root->mapToScene(point)); }

QImage Stage::Grab() {
    LayOut(*_root);
    QtRuntime::FinishAnimations();
    return _window->grabWindow();
}

void Stage::Draw() {
    // The window's first showing draws every screen, and belongs to this frame's drawing.
    const double start = Time::WorkSeconds();
    if (!_window->isExposed()) {
        _window->show();
        QCoreApplication::processEvents();
    }
    static_cast<StageWindow&>(*_window).DrawSince(start);
}

void Stage::RequestFrame() { static_cast<StageWindow&>(*_window).RequestFrame(); }

void Stage::BeginFrame() {
    DeleteRemovedItems();
    Pointer.BeginFrame();
}

void Stage::FitRootToWindow() {
    const qreal scale = std::min(_window->width() / _root->width(), _window->height() / _root->height());
    const QSize spare = _window->size() - (_root->size() * scale).toSize();
    _root->setScale(scale);
    _root->setPosition(QPoint(spare.width() / 2, spare.height() / 2));
}

void Stage::DeleteRemovedItems() {
    // Outermost first: a whole layout then goes at once, and no binding sees a part of it missing.
    std::multimap<int, QPointer<QQuickItem>> byDepth;
    for (const QPointer<QQuickItem>& item : std::exchange(_removed, {})) byDepth.emplace(DepthOf(item), item);
    for (const auto& [depth, item] : byDepth) {
        // One without a parent belongs to a Repeater, which leaks its record of an item that is deleted under it.
        if (item && item->parent()) delete item.data();
    }
}

}  // namespace lf
