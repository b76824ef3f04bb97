#include "engine/canvas/game_window.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <csignal>

#include "engine/canvas/frame_schedule.h"
#include "engine/canvas/qt/stage.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"

namespace lf::GameWindow {
namespace {

constexpr QSize SmallestWindow(270, 480);
// Leaves room for the title bar.
constexpr qreal MostOfScreenHeight = 0.94;
constexpr char Icon[] = "ui/lantern";

// A signal handler can reach nothing but a global.
volatile std::sig_atomic_t wasInterrupted = 0;

FrameSchedule::Time Now() { return std::chrono::steady_clock::now().time_since_epoch(); }

void Show(QQuickWindow& window, const std::string& title) {
    const int tallest = qRound(window.screen()->availableSize().height() * MostOfScreenHeight);
    if (window.height() > tallest) window.resize(window.size().scaled(window.width(), tallest, Qt::KeepAspectRatio));
    window.setMinimumSize(SmallestWindow);
    window.setTitle(QString::fromStdString(title));
    window.setIcon(QPixmap::fromImage(Pictures::Current().Raster(Icon, {128, 128})));
    window.show();
}

}  // namespace

bool HasDisplay() {
#ifdef Q_OS_LINUX
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
#else
    return true;
#endif
}

void ChooseRenderer() {
    // Items make their bitmaps from game state, so all drawing stays on the game's thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Compiled layouts are matched by file date, which assets inside the program do not keep.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
#ifdef Q_OS_LINUX
    const bool hasGraphicsCard = !QDir("/dev/dri").entryList({"renderD*"}, QDir::System | QDir::Writable).isEmpty();
    if (!hasGraphicsCard && !qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
#endif
}

void ApplyScreen() {
    const Application::ScreenSettings& screen = Application::Screen();
    QQuickWindow& window = Stage::Current().Window();
    // As on a phone, where the game keeps the screen awake only while it is in front: minimized or hidden, it leaves
    // the desktop free to dim the screen and lock it.
    const bool isInSight = window.isVisible() && window.visibility() != QWindow::Minimized;
    Device::Get().KeepScreenAwake(screen.NeverSleep && isInSight);

    QSurfaceFormat format = window.requestedFormat();
    if (format.swapInterval() == screen.VerticalSyncCount) return;
    format.setSwapInterval(screen.VerticalSyncCount);
    window.setFormat(format);
    // A surface keeps the format that it was made with.
    if (!window.handle()) return;
    const bool wasVisible = window.isVisible();
    window.destroy();
    if (wasVisible) window.show();
}

void Run(const std::string& title, const std::function<void(float)>& step) {
    QQuickWindow& window = Stage::Current().Window();
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { wasInterrupted = 1; });

    QTimer frames;
    frames.setSingleShot(true);
    QElapsedTimer sinceLastFrame;
    FrameSchedule schedule(Now());
    QObject::connect(&frames, &QTimer::timeout, [&] {
        const float seconds = static_cast<float>(sinceLastFrame.nsecsElapsed()) / 1e9f;
        sinceLastFrame.start();
        Application::SetPaused(window.visibility() == QWindow::Minimized ||
                               QGuiApplication::applicationState() == Qt::ApplicationSuspended);
        step(seconds);
        ApplyScreen();

        if (Time::FrameCount() % std::max(1, Application::Screen().DrawInterval) == 0) Stage::Current().RequestFrame();
        frames.start(schedule.WaitAfter(Now(), Application::Screen().TargetFrameRate));
        if (Application::IsQuitRequested() || wasInterrupted) QCoreApplication::exit();
    });

    ApplyScreen();
    Show(window, title);
    sinceLastFrame.start();
    frames.setTimerType(Qt::PreciseTimer);
    frames.start(schedule.WaitAfter(Now(), Application::Screen().TargetFrameRate));
    QGuiApplication::exec();
}

}  // namespace lf::GameWindow
