#include "engine/platform/device.h"

#include <QClipboard>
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

float ReadBatteryLevel() {
    const QDir supplies(QStringLiteral("/sys/class/power_supply"));
    for (const QString& battery : supplies.entryList({QStringLiteral("BAT*")})) {
        QFile capacity(supplies.filePath(battery + QStringLiteral("/capacity")));
        if (capacity.open(QFile::ReadOnly)) return capacity.readAll().trimmed().toFloat() / 100;
    }
    return -1;
}

}  // namespace

Device& Device::Get() { return PerRun<Device>(); }

void Device::CopyToClipboard(std::string text) {
    Clipboard = std::move(text);
    if (SystemClipboard) SystemClipboard(Clipboard);
}

bool Device::OpenUrl(std::string_view url) {
    const QUrl parsed = ToUrl(url);
    if (!parsed.isValid() || parsed.host().isEmpty() || (parsed.scheme() != u"http" && parsed.scheme() != u"https")) {
        Log::Warning(fmt::format("Not a web address, so not opened: \"{}\"", url));
        return false;
    }
    LastOpenedUrl = url;
    return !SystemBrowser || SystemBrowser(LastOpenedUrl);
}

void ConnectToDesktop(Device& device) {
    device.Locale = QLocale::system().name().toStdString();
    device.BatteryLevel = ReadBatteryLevel;
    device.SystemClipboard = [](const std::string& text) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    };
    device.SystemBrowser = [](const std::string& url) { return QDesktopServices::openUrl(ToUrl(url)); };
}

}  // namespace lf
