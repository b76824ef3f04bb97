#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lf {

enum class EReachability { NotReachable, MobileData, LocalNetwork };

// The machine that the game runs on. As it stands it is a harmless stand-in that only remembers; the window connects
// it to the desktop, and a test sets what it needs.
class Device {
public:
    static Device& Get();

    void CopyToClipboard(std::string text);
    // Opens the browser. Anything but an http or https address is refused with a warning.
    bool OpenUrl(std::string_view url);

    // Like "ko_KR" or "zh_TW".
    std::string Locale = "en_US";
    EReachability Reachability = EReachability::LocalNetwork;
    // From 0 to 1; negative without a battery.
    std::function<float()> BatteryLevel = [] { return 1.0f; };

    // Keeps the display from dimming and sleeping while true, or lets it do so again; says so only on a change.
    void KeepScreenAwake(bool isAwake);
    bool IsScreenKeptAwake = false;

    std::string Clipboard;
    std::string LastOpenedUrl;
    std::function<void(const std::string&)> SystemClipboard;
    std::function<bool(const std::string&)> SystemBrowser;
    std::function<void(bool)> SystemScreenSaver;
};

// Connects the device to the desktop's clipboard, browser, language, battery and screen saver. Needs a Qt
// application.
void ConnectToDesktop(Device& device);

}  // namespace lf
