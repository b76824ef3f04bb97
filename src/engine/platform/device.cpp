/*
 * Remembers what the game asks of the machine and passes it on to the desktop through function
 * members. Those are empty until ConnectToDesktop fills them, and each request checks its own
 * before the call, so the game can run without a desktop. The clipboard text, the last address and
 * the wish to stay awake are stored before they are passed on. On Linux the screen saver is
 * reached over the session bus.
 */
#include "engine/platform/device.h"

#include <QClipboard>
#ifdef Q_OS_LINUX
#include <QDBusConnection>
#include <QDBusMessage>
#endif
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QUrl>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace lf {
namespace {

QUrl ToUrl(std::string_view text) { return {QString::fromUtf8(text.data(), std::ssize(text)), QUrl::StrictMode}; }

// Gives the first battery whose charge can be read, as a fraction: a file that holds "87" and a
// line break gives 0.87. Without such a file the answer is -1.
float ReadBatteryLevel() {
    const QDir supplies(QStringLiteral("/sys/class/power_supply"));
    for (const QString& battery : supplies.entryList({QStringLiteral("BAT*")})) {
        QFile capacity(supplies.filePath(battery + QStringLiteral("/capacity")));
        if (capacity.open(QFile::ReadOnly)) return capacity.readAll().trimmed().toFloat() / 100;
    }
    return -1;
}

#ifdef Q_OS_LINUX
// The desktop's screen saver holds off while the game holds a cookie of it. The desktop lets go of the cookie by
// itself when the game ends, however it ends.
class ScreenSaverInhibitor {
public:
    void Inhibit(bool isInhibited) {
        // Holding a cookie is the whole state. After a failed request there is none, so asking
        // again tries again.
        if (isInhibited == _cookie.has_value()) return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) return Log::Warning("The screen may dim: there is no desktop session bus");

        QDBusMessage call =
            QDBusMessage::createMethodCall(Service, Path, Service, isInhibited ? "Inhibit" : "UnInhibit");
        if (isInhibited) {
            call << QStringLiteral("Lanternfall") << QStringLiteral("The game is playing");
        } else {
            // The cookie is given up before the call, so even a release that fails counts as
            // released, and the next request asks for a new one.
            call << *std::exchange(_cookie, std::nullopt);
        }
        // Blocks the caller until the answer comes, for at most a second.
        const QDBusMessage answer = bus.call(call, QDBus::Block, CallMilliseconds);
        if (answer.type() == QDBusMessage::ErrorMessage) {
            return Log::Warning(
                fmt::format("The desktop's screen saver did not answer: {}", answer.errorMessage().toStdString()));
        }
        if (isInhibited && !answer.arguments().isEmpty()) _cookie = answer.arguments().front().toUInt();
    }

private:
    static constexpr char Service[] = "org.freedesktop.ScreenSaver";
    static constexpr char Path[] = "/org/freedesktop/ScreenSaver";
    static constexpr int CallMilliseconds = 1000;

    std::optional<uint> _cookie;
};
#endif

}  // namespace

Device& Device::Get() { return PerRun<Device>(); }

void Device::CopyToClipboard(std::string text) {
    Clipboard = std::move(text);
    if (SystemClipboard) SystemClipboard(Clipboard);
}

void Device::KeepScreenAwake(bool isAwake) {
    // Stores the wish even when no screen saver is connected, because ConnectToDesktop reads it to
    // catch up.
    if (std::exchange(IsScreenKeptAwake, isAwake) == isAwake) return;
    if (SystemScreenSaver) SystemScreenSaver(isAwake);
}

bool Device::OpenUrl(std::string_view url) {
    const QUrl parsed = ToUrl(url);
    // The host is checked as well, since an address can be valid and have the right scheme but
    // name no machine.
    if (!parsed.isValid() || parsed.host().isEmpty() || (parsed.scheme() != u"http" && parsed.scheme() != u"https")) {
        Log::Warning(fmt::format("Not a web address, so not opened: \"{}\"", url));
        return false;
    }
    LastOpenedUrl = url;
    // Without a connected browser the address counts as opened; otherwise the browser's own answer
    // is returned.
    return !SystemBrowser || SystemBrowser(LastOpenedUrl);
}

void ConnectToDesktop(Device& device) {
    device.Locale = QLocale::system().name().toStdString();
    // Stored as a function, so the charge is read anew whenever it is asked for, while the locale
    // above is read once.
    device.BatteryLevel = ReadBatteryLevel;
    device.SystemClipboard = [](const std::string& text) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    };
    device.SystemBrowser = [](const std::string& url) { return QDesktopServices::openUrl(ToUrl(url)); };
#ifdef Q_OS_LINUX
    // A std::function can be copied. The shared pointer makes all copies use the same inhibitor,
    // so the cookie that one obtains can be released through another.
    device.SystemScreenSaver = [inhibitor = std::make_shared<ScreenSaverInhibitor>()](bool isAwake) {
        inhibitor->Inhibit(isAwake);
    };
#else
    device.SystemScreenSaver = [](bool) { Log::Warning("This desktop has no way to keep the screen awake"); };
#endif
    // Asked for before the desktop was there.
    if (device.IsScreenKeptAwake) device.SystemScreenSaver(true);
}

}  // namespace lf
