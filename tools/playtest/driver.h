#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/platform/folder_lock.h"
#include "engine/scene/scene_object.h"
#include "game/game.h"

namespace lf::playtest {

struct DriverOptions {
    // Without a data folder the driver makes a temporary one, which lasts across restarts.
    GameOptions Game;
    // The device's language: ko, en, ja, zh-Hans, zh-Hant or es.
    std::string Language = "en";
    // Called in each run of the game before its first frame.
    std::function<void()> OnLaunch;
};

// Plays the real game with no display, on a simulated clock, through the same hit-testing as a finger. What cannot be
// done throws an error that says why. A path is a list of object names, such as "MailPopupView/Card[2]/Claim", that
// finds one visible object; see Inspector::FindVisible.
class Driver {
public:
    // How long an action waits for its target, which may still be sliding in.
    static constexpr double Patience = 3;

    explicit Driver(DriverOptions options = {});
    ~Driver();

    // Quits as a player would, and starts again on the same data folder `secondsClosed` later.
    void Restart(double secondsClosed = 0);
    void Quit();

    void Step(float seconds = Engine::FrameTime);
    // Draws a frame as the game's window does, after which the work that waits for spare time is done.
    void Draw();
    // Time is counted on the real clock, so it also passes while the game stands still.
    void Wait(double seconds);
    bool TryWaitUntil(const std::function<bool()>& condition, double seconds);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds = 60);
    void WaitFor(std::string_view path, double seconds = 60);
    void WaitUntilGone(std::string_view path, double seconds = 60);
    // Moves the local date and time only.
    void ShiftClock(double seconds);

    // These scroll the target into view first.
    void Tap(std::string_view path) { Hold(path, 0); }
    void Tap(SceneObject& target);
    // Does not wait: false when the target is missing, covered or switched off just now.
    bool TryTap(std::string_view path);
    void Hold(std::string_view path, double seconds);
    // By canvas units, y up; the finger then rests for `holdSeconds` before it lifts.
    void Drag(std::string_view path, Vec2 by, double holdSeconds = 0.2);
    void TapAt(Vec2 point);
    // Into the field being edited. "\n" is the Enter key, "\b" the backspace.
    void Type(std::string_view text);
    void Back();

    SceneObject& Find(std::string_view path) const;
    bool IsVisible(std::string_view path) const;
    // The visible texts in it, without tags, joined with " | ".
    std::string TextOf(std::string_view path) const;
    void Shot(const std::filesystem::path& file) const;

    // What was logged as an error, in all runs so far.
    const std::vector<std::string>& Errors() const { return _errors; }
    const DriverOptions& Options() const { return _options; }

private:
    void Launch();
    Vec2 Reach(const std::function<SceneObject&()>& find);
    void Press(Vec2 point, double seconds);

    DriverOptions _options;
    std::optional<TemporaryFolder> _temporaryFolder;
    std::optional<FolderLock> _lock;
    std::vector<std::string> _errors;
    Subscription _log;
    std::unique_ptr<Game> _game;
};

}  // namespace lf::playtest
