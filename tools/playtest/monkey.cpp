/*
 * Rolls one random action after another and checks the state of the game after each. Actions write
 * themselves into a short history through Note, and Play adds that history to the error when an
 * action or a check throws. The choices all come from one random source seeded by the options, so
 * an added or reordered draw changes everything that follows it. Actions aimed at a control get
 * their point from PickTarget, which also notes the control.
 */
#include "playtest/monkey.h"

#include <array>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/scenes/startup_state.h"
#include "battle/stage/stage_reward_system.h"
#include "contracts/net_error.h"
#include "contracts/stage_types.h"
#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"
#include "engine/canvas/elements.h"
#include "engine/canvas/input.h"
#include "engine/canvas/inspector.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "growth/inventory/inventory_system.h"
#include "playtest/title_steps.h"

namespace lf::playtest {
namespace {

constexpr std::size_t ActionsRemembered = 30;
constexpr double LongestLoadSeconds = 120;
constexpr float Day = 86400;

// Input that careless text handling trips over: Korean and Japanese script, an unclosed tag,
// format braces, quotes, a lone space, backspaces, Enter and a very long line.
constexpr std::array Nonsense{
    "Wick",    "등불지기",
    "灯り",    "<color=red>x",
    "{0}{",    "'; DROP TABLE x;--",
    "WELCOME", " ",
    "-1",      "\b\b\b",
    "\n",      "a very long line that goes on and on and on and on and on and on and on and on and on"};

// The game logs every failed request, and those that fail for want of a network are the monkey's own doing.
bool IsOutage(const std::string& error) { return error.starts_with(NetError::NoInternet().ToString()); }

}  // namespace

Monkey::Monkey(const DriverOptions& options) : Driver(options), _random(options.Game.Engine.Seed) { StartGame(*this); }

void Monkey::Play(int actions) {
    // _done runs on across calls: after Play(100), a second Play(100) numbers its actions from 100
    // to 199.
    for (const int end = _done + actions; _done < end; ++_done) {
        try {
            Act();
            Check();
        } catch (const std::exception& fault) {
            throw std::runtime_error(
                fmt::format("action {}: {}\nafter:\n  {}", _done, fault.what(), fmt::join(_recent, "\n  ")));
        }
        // An action can lead the game to ask to be closed; the play then goes on in a new run.
        if (Application::IsQuitRequested()) StartAgain();
    }
}

void Monkey::Act() {
    // The shares have to add up to 1000, or some rolls would find no action.
    static constexpr std::pair<int, void (Monkey::*)()> PerThousand[] = {
        {700, &Monkey::TapControl}, {60, &Monkey::DoubleTap},    {20, &Monkey::HoldControl}, {40, &Monkey::DragControl},
        {60, &Monkey::TapAnywhere}, {30, &Monkey::TypeNonsense}, {60, &Monkey::GoBack},      {18, &Monkey::Idle},
        {3, &Monkey::DropNetwork},  {3, &Monkey::MoveClock},     {1, &Monkey::StartAgain},   {5, &Monkey::GetAhead},
    };
    // Each share is taken off the roll until it falls below zero. A roll of 770 leaves 70 after
    // TapControl, 10 after DoubleTap and -10 after HoldControl, which is the one that runs.
    int roll = _random.Range(0, 1000);
    for (const auto& [share, action] : PerThousand) {
        roll -= share;
        if (roll >= 0) continue;
        (this->*action)();
        break;
    }
    Wait(_random.Range(0.0f, 0.3f));
}

void Monkey::Check() {
    // The position is kept between calls, so each error is judged once. It stays right after a
    // restart, since Errors() spans all runs.
    for (; _checkedErrors < Errors().size(); ++_checkedErrors) {
        if (!IsOutage(Errors()[_checkedErrors])) throw std::runtime_error("logged: " + Errors()[_checkedErrors]);
    }
    // While a scene loads, only the time since the game was last seen loaded, or last restarted,
    // is checked. The balances wait until the load is done.
    if (!StartupState::IsLoadCompleted()) {
        if (Time::Now(EClock::Real) - _lastInField > LongestLoadSeconds)
            throw std::runtime_error("a scene never started");
        return;
    }
    _lastInField = Time::Now(EClock::Real);
    for (const auto& [key, row] : Table<ItemDataTable>().Fields) {
        const BaseItem* item = InventorySystem::Instance().SafeGetItem(key);
        if (item && item->Quantity().Value() < 0) throw std::runtime_error(fmt::format("item {} is below zero", key));
    }
}

void Monkey::Note(std::string action) {
    _recent.push_back(std::move(action));
    if (_recent.size() > ActionsRemembered) _recent.pop_front();
}

// Tries the controls in random order, since asking each whether it can be reached would take most of a run's time.
Vec2 Monkey::PickTarget(std::string_view verb) {
    // The pick is swapped to the back, where the loop drops it if it will not do. So each control
    // is tried at most once, and nothing is erased from the middle.
    for (auto controls = Scenes::FindAll<Selectable>(false); !controls.empty(); controls.pop_back()) {
        std::swap(controls[_random.Range(0, std::ssize(controls))], controls.back());
        const Selectable& control = *controls.back();
        if (!control.AcceptsInteraction()) continue;
        const Vec2 middle = RectOf(control).WorldRect().Center();
        // Passes over a control whose middle is covered by another or cannot be hit.
        if (Inspector::ControlAt(middle) != &control) continue;

        Note(fmt::format("{} {}", verb, control.Object().Path()));
        _touched.insert(control.Object().Path());
        return middle;
    }
    return {540, 960};
}

void Monkey::TapControl() { TapAt(PickTarget("tap")); }

void Monkey::DoubleTap() {
    const Vec2 point = PickTarget("double tap");
    // Both taps go to the same point, even if the first one has changed what lies there.
    TapAt(point);
    TapAt(point);
}

void Monkey::HoldControl() {
    Input::PressPointer(PickTarget("hold"));
    Wait(_random.Range(0.5f, 2.0f));
    Input::ReleasePointer(Input::PointerPosition());
}

void Monkey::DragControl() {
    const Vec2 from = PickTarget("drag");
    const Vec2 by = _random.InsideUnitCircle() * 900.0f;
    const int frames = _random.Range(2, 20);
    Input::PressPointer(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // A frame passes before each move. With 4 frames the finger gets to a quarter, half, three
        // quarters and then all of the way; the cast matters, as whole-number division would hold
        // it at the start until the last frame.
        Step();
        Input::MovePointer(from + by * (static_cast<float>(frame) / frames));
    }
    Input::ReleasePointer(from + by);
}

void Monkey::TapAnywhere() {
    const Vec2 point{_random.Range(0.0f, 1080.0f), _random.Range(0.0f, 1920.0f)};
    Note(fmt::format("tap at {:.0f},{:.0f}", point.x, point.y));
    TapAt(point);
}

void Monkey::TypeNonsense() {
    const char* text = Nonsense[_random.Range(0, std::ssize(Nonsense))];
    Note(fmt::format("type {}", text));
    Input::TypeText(text);
}

void Monkey::GoBack() {
    Note("back");
    Back();
}

void Monkey::Idle() {
    Note("wait");
    Wait(_random.Range(1.0f, 6.0f));
}

void Monkey::DropNetwork() {
    Note("go offline");
    Device::Get().Reachability = EReachability::NotReachable;
    // Up to 7 taps, or none. The network is back before Check runs, which lets the errors logged
    // in between pass through IsOutage.
    for (int taps = _random.Range(0, 8); taps > 0; --taps) {
        TapControl();
        Wait(_random.Range(0.0f, 1.0f));
    }
    Note("go online");
    Device::Get().Reachability = EReachability::LocalNetwork;
}

void Monkey::MoveClock() {
    // From one day back to three days ahead, so the local date can also go backwards.
    const float seconds = _random.Range(-Day, 3 * Day);
    Note(fmt::format("clock {:+.0f}", seconds));
    ShiftClock(seconds);
}

void Monkey::StartAgain() {
    Note("restart");
    Restart(_random.Range(0.0f, Day));
    StartGame(*this);
    // Starts the load limit afresh, so that the time spent on restarting does not count towards
    // it.
    _lastInField = Time::Now(EClock::Real);
}

void Monkey::GetAhead() {
    if (!StartupState::IsLoadCompleted()) return;
    Note("get ahead");
    ItemCounts gifts;
    for (const auto& [key, row] : Table<ItemDataTable>().Fields) {
        // The upper end is left out, so a gift is 1 to 19,999 for keys from Gold upwards and 1 to
        // 9 for those below. About one item in three is given.
        const int most = key >= item_keys::Gold ? 20'000 : 10;
        if (_random.Range(0, 3) == 0) gifts.emplace_back(key, _random.Range(1, most));
    }
    TriggerEvent(InventorySystem::OnRequestAddItem{gifts, "cheat"});

    auto& progress = StageRewardSystem::Instance();
    const int ahead = MakeStageKey(_random.Range(1, 4), _random.Range(1, 51));
    // The maximum keeps a low roll from taking back progress already made.
    progress.SetBestStage(std::max(ahead, progress.BestStage().Value()));
}

}  // namespace lf::playtest
