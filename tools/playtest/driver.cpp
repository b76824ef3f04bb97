/*
 * Owns a Game and plays it from outside, as a finger and a clock would. A touch by path goes from
 * Find through Reach, which waits for a steady point, to the pointer input. The game advances only
 * in Step, so a loop that waits for something must keep stepping. Launch sets up a run, and
 * Restart repeats it with the same options apart from the start time and the seed.
 */
#include "playtest/driver.h"

#include <QCoreApplication>
#include <map>
#include <thread>

#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/input.h"
#include "engine/canvas/inspector.h"
#include "engine/canvas/qt/qt_runtime.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "game/command_line.h"

namespace lf::playtest {
namespace {

// The movement is spread over several frames, so that the game sees a drag and not a jump.
constexpr int DragFrames = 12;
// Qt's own queue needs only an occasional turn while nothing outside is awaited.
constexpr int FramesBetweenQtTurns = 30;
constexpr double RetryPause = 0.1;

std::string LocaleOf(const std::string& language) {
    const std::map<std::string, std::string> locales{
        {"ko", "ko_KR"}, {"en", "en_US"}, {"ja", "ja_JP"}, {"zh-Hans", "zh_CN"}, {"zh-Hant", "zh_TW"}, {"es", "es_ES"},
    };
    if (!locales.contains(language)) throw UsageError("the language is one of ko, en, ja, zh-Hans, zh-Hant and es");
    return locales.at(language);
}

// The checks run from the plainest cause to the least plain, and each names the object. The touch
// point is asked for after scrolling, because scrolling can move the target.
Vec2 TouchPointOf(SceneObject& target) {
    if (!Inspector::IsVisible(target)) throw std::runtime_error(target.Path() + " is hidden");
    const auto* rectangle = target.GetComponent<RectTransform>();
    if (!rectangle) throw std::runtime_error(target.Path() + " is not on the canvas");
    Inspector::ScrollIntoView(target);
    if (const auto point = Inspector::TouchPoint(target)) return *point;

    // With no point to touch, whatever control lies at the target's centre is named as the cover.
    const PointerArea* cover = Inspector::ControlAt(rectangle->WorldRect().Center());
    throw std::runtime_error(target.Path() + (cover ? " is covered by " + cover->Object().Path() : " is out of reach"));
}

}  // namespace

Driver::Driver(DriverOptions options) : _options(std::move(options)) {
    auto& folder = _options.Game.Engine.DataFolder;
    // The temporary folder is written back into the options, so a restart opens the same data.
    if (folder.empty()) folder = _temporaryFolder.emplace().Path();
    // The lock is taken before the game first uses the folder.
    _lock.emplace(folder);
    Launch();
}

Driver::~Driver() = default;

void Driver::Launch() {
    // Worked out first, so that an unknown language throws before a game is built.
    const std::string locale = LocaleOf(_options.Language);
    _game = std::make_unique<Game>(_options.Game);
    // The subscription below comes too late for what the constructor logs, so the error count
    // stands in for the missing texts.
    if (Log::ErrorCount() > 0) _errors.emplace_back("Errors were logged while the game was put together");
    _log = Log::Subscribe([this](ELogLevel level, std::string_view text) {
        if (Log::IsError(level)) _errors.emplace_back(text);
    });
    Device::Get().Locale = locale;
    Canvas::Current().SetLanguage(_options.Language);
    // Runs last, when the locale and the language are set.
    if (_options.OnLaunch) _options.OnLaunch();
}

void Driver::Restart(double secondsClosed) {
    auto& engine = _options.Game.Engine;
    ShiftClock(secondsClosed);
    // Read after the shift and before the old game goes: closed at 10:00 for 3600 seconds, the
    // next run starts at 11:00. Without a simulated start there is nothing to carry over.
    if (engine.SimulatedStart) engine.SimulatedStart = DateTime::Now();
    // Or the second run would draw the same luck, and the same names and tokens, as the first.
    ++engine.Seed;
    // The old game must be gone first. Launch alone would build the new one while the old one
    // still lived.
    Quit();
    Launch();
}

void Driver::Quit() { _game.reset(); }

void Driver::Draw() { Canvas::Current().Draw(); }

void Driver::Step(float seconds) {
    // On the device's clock the backend takes real time, which the frames must not outrun.
    if (!_options.Game.Engine.SimulatedStart) std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
    _game->Step(seconds);
    if (Time::FrameCount() % FramesBetweenQtTurns == 0) {
        QCoreApplication::processEvents();
        // Without a running event loop, processEvents leaves objects given to deleteLater waiting,
        // so their deletion is asked for explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QtRuntime::FinishAnimations();
    }
}

void Driver::Wait(double seconds) {
    // A condition that never holds makes this use up the whole time, so the false that comes back
    // is expected.
    TryWaitUntil([] { return false; }, seconds);
}

bool Driver::TryWaitUntil(const std::function<bool()>& condition, double seconds) {
    const double end = Time::Now(EClock::Real) + seconds;
    // The condition is tested before the time, so one that already holds costs no frame and one
    // met in the last frame still counts.
    while (!condition()) {
        if (Time::HasReached(end, EClock::Real)) return false;
        Step();
    }
    return true;
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
    if (!TryWaitUntil(condition, seconds)) throw std::runtime_error(fmt::format("waited {} s for {}", seconds, what));
}

void Driver::WaitFor(std::string_view path, double seconds) {
    WaitUntil([&] { return IsVisible(path); }, fmt::format("{} to show", path), seconds);
}

void Driver::WaitUntilGone(std::string_view path, double seconds) {
    WaitUntil([&] { return !IsVisible(path); }, fmt::format("{} to go", path), seconds);
}

void Driver::ShiftClock(double seconds) {
    // Rounded to the nearest tick of TimeSpan, and a negative number moves the clock back.
    Time::ShiftDateTime(std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds)));
}

void Driver::Tap(SceneObject& target) {
    // Holds on to this very object, while Hold and Drag look their path up again at each try.
    TapAt(Reach([kept = Ref(target)]() -> SceneObject& { return *kept; }));
}

// Makes one attempt and reports it, where Tap keeps trying and then throws. Several matches count
// as a failure, just as none does.
bool Driver::TryTap(std::string_view path) {
    const auto matches = Inspector::FindVisible(path);
    if (matches.size() != 1) return false;
    const auto* control = matches.front()->GetComponent<Selectable>();
    // An object without a Selectable may still be tapped. Only a control that refuses interaction
    // stops the attempt.
    if (control && !control->AcceptsInteraction()) return false;
    Inspector::ScrollIntoView(*matches.front());
    const auto point = Inspector::TouchPoint(*matches.front());
    if (point) TapAt(*point);
    return point.has_value();
}

void Driver::Hold(std::string_view path, double seconds) {
    Press(Reach([&]() -> SceneObject& { return Find(path); }), seconds);
}

void Driver::Drag(std::string_view path, Vec2 by, double holdSeconds) {
    const Vec2 start = Reach([&]() -> SceneObject& { return Find(path); });
    Input::PressPointer(start);
    for (int frame = 1; frame <= DragFrames; ++frame) {
        Step();
        // Equal steps along the way: 120 units over 12 frames move 10 a frame, and the last one
        // lands exactly on start + by.
        Input::MovePointer(Lerp(start, start + by, static_cast<float>(frame) / DragFrames));
    }
    // The pointer rests at the end, still pressed, before it is let go.
    Wait(holdSeconds);
    Input::ReleasePointer(start + by);
    Step();
    Step();
}

void Driver::TapAt(Vec2 point) { Press(point, 0); }

void Driver::Type(std::string_view text) {
    if (!Input::TypeText(text)) throw std::runtime_error("no text field is being edited; tap one first");
    Step();
}

void Driver::Back() {
    Input::PressBack();
    Step();
    Step();
}

SceneObject& Driver::Find(std::string_view path) const {
    const auto matches = Inspector::FindVisible(path);
    if (matches.size() == 1) return *matches.front();
    if (matches.empty()) throw std::runtime_error(fmt::format("nothing visible is at {}", path));
    // Names the first two matches by their unique paths, which shows how to make the path more
    // exact.
    throw std::runtime_error(fmt::format("{} finds {} objects, such as {} and {}", path, matches.size(),
                                         Inspector::UniquePath(*matches[0]), Inspector::UniquePath(*matches[1])));
}

bool Driver::IsVisible(std::string_view path) const { return !Inspector::FindVisible(path).empty(); }

std::string Driver::TextOf(std::string_view path) const { return Inspector::TextIn(Find(path)); }

void Driver::Shot(const std::filesystem::path& file) const { Canvas::Current().SaveScreenshot(file); }

// Finds the target's touch point twice, a frame apart, and accepts it when it has moved by less
// than 1 unit. From y 200 to 260 it tries again, from 260 to 260.4 it returns. A target still
// moving when the patience ends is returned as it is.
Vec2 Driver::Reach(const std::function<SceneObject&()>& find) {
    const double end = Time::Now(EClock::Real) + Patience;
    while (true) {
        try {
            // A finger aimed at something on the move would miss it.
            const Vec2 point = TouchPointOf(find());
            Step();
            if (glm::distance(point, TouchPointOf(find())) < 1 || Time::HasReached(end, EClock::Real)) return point;
        } catch (const std::runtime_error&) {
            // Hidden, covered or missing targets may yet turn up, so failures are retried. At the
            // end the last one is passed on and tells the real reason.
            if (Time::HasReached(end, EClock::Real)) throw;
            Wait(RetryPause);
        }
    }
}

void Driver::Press(Vec2 point, double seconds) {
    Input::PressPointer(point);
    // Even a press of 0 seconds lasts this one frame, so the game sees the pointer down before it
    // goes up.
    Step();
    Wait(seconds);
    Input::ReleasePointer(point);
    Step();
    // For controls that report in the frame after the tap.
    Step();
}

}  // namespace lf::playtest
