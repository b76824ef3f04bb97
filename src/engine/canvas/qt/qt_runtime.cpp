/*
 * Brings Qt up once for the process and gives it a clock that jumps instead of ticking. Start
 * creates an offscreen application only if there is none, then mounts the assets and registers the
 * QML types. The skipping driver is installed only along with that application, so
 * FinishAnimations does nothing in a program that brought its own.
 */
#include "engine/canvas/qt/qt_runtime.h"

#include <QAnimationDriver>
#include <QGuiApplication>
#include <QQuickWindow>
#include <mutex>

#include "engine/canvas/qt/control_items.h"
#include "engine/canvas/qt/image_item.h"
#include "engine/canvas/qt/label_item.h"
#include "engine/canvas/qt/particles_item.h"
#include "engine/platform/assets.h"
#include "engine/platform/heap.h"

namespace lf::QtRuntime {
namespace {

constexpr qint64 LongerThanAnyAnimationMs = 5000;

// Replaces real time for QML animations. Time stands still until advance is called, and then leaps
// by 5000 ms: from 0 to 5000, then to 10000. Any animation due to end within a leap is finished by
// it.
class SkippingAnimationDriver : public QAnimationDriver {
public:
    using QAnimationDriver::QAnimationDriver;

    qint64 elapsed() const override { return _elapsed; }

    void advance() override {
        _elapsed += LongerThanAnyAnimationMs;
        advanceAnimation();
    }

protected:
    // The clock begins again at zero whenever Qt starts the driver, before the base class can ask
    // for the time.
    void start() override {
        _elapsed = 0;
        QAnimationDriver::start();
    }

private:
    qint64 _elapsed = 0;
};

template <class Item>
void Register(const char* name) {
    qmlRegisterType<Item>("Engine", 1, 0, name);
}

void RegisterTypes() {
    Register<AttachItem>("Attach");
    Register<BoxItem>("Box");
    Register<ButtonItem>("Button");
    Register<GroupItem>("CanvasGroup");
    Register<DecorationItem>("Decoration");
    Register<FaderItem>("FaderBase");
    Register<FieldCoverItem>("FieldCover");
    Register<IconItem>("Icon");
    Register<ImageItem>("Image");
    Register<LabelItem>("Label");
    Register<ParticlesItem>("Particles");
    Register<PointerItem>("PointerArea");
    Register<ScrollItem>("ScrollArea");
    Register<SliderItem>("Slider");
    Register<TemplateItem>("Template");
    Register<TextFieldItem>("TextFieldBase");
    Register<ToggleItem>("Toggle");
    Register<ToggleGroupItem>("ToggleGroup");
    Register<ViewItem>("View");
    // These two are written in QML, so they are registered by the address of their file, not by a
    // C++ class.
    for (const char* name : {"Fader", "TextField"}) {
        qmlRegisterType(QUrl(QString("qrc:/assets/layouts/Engine/%1.qml").arg(name)), "Engine", 1, 0, name);
    }
}

// A machine without a desktop session has no runtime folder. Qt falls back on one of its own, and need not say so.
void SilenceRuntimeFolderWarning() {
    static const QtMessageHandler usualHandler =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set")) usualHandler(type, context, message);
        });
}

void StartWithoutDisplay() {
    // QGuiApplication keeps references to the count and the array, so they must outlive this
    // function; hence static.
    static int argumentCount = 1;
    static char name[] = "lanternfall";
    static char* arguments[] = {name, nullptr};
    SilenceRuntimeFolderWarning();
    // The platform is chosen while the application is being constructed, so this must be set
    // before that. The graphics API likewise has to be set before the first window is made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // It lives as long as the process, and Qt keeps the pointer.
    auto* application = new QGuiApplication(argumentCount, arguments);
    (new SkippingAnimationDriver(application))->install();
}

}  // namespace

void Start() {
    static std::once_flag once;
    std::call_once(once, [] {
        Heap::Tune();
        if (!QCoreApplication::instance()) StartWithoutDisplay();
        Assets::Mount();
        RegisterTypes();
    });
}

void FinishAnimations() {
    auto* driver = qApp->findChild<QAnimationDriver*>();
    // Also leaves when no driver was found, since the cast of null is null. The application must
    // exist by now, so Start comes first.
    if (!dynamic_cast<SkippingAnimationDriver*>(driver)) return;
    // Starting an animation takes Qt two rounds of posted events.
    for (int round = 0; round < 2; ++round) QCoreApplication::sendPostedEvents();
    if (driver->isRunning()) driver->advance();
}

}  // namespace lf::QtRuntime
