/*
 * Plays the game by tapping until a span of game time has passed, and gathers a report on the way.
 * Each pass closes what is open, gives a turn to the most pressing habit that has something to do,
 * waits briefly when there is none, and then records progress. Routines with a period of 0 are
 * reflexes, asked only on the way back to the field, while the others compete by the time at which
 * they are due. A routine that breaks off with a runtime error does not end the run.
 */
#include "playtest/bot/bot.h"

#include <chrono>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/scenes/startup_state.h"
#include "content/quests/main_quest_system.h"
#include "data/rules/player_progress.h"
#include "foundation/to_text.h"
#include "playtest/bot/routines/quests.h"
#include "playtest/script.h"
#include "ui/framework/screens/backable_button_helper.h"

namespace lf::playtest {
namespace {

constexpr double SecondsPerHour = 3600;
constexpr double GlanceSeconds = 0.5;
constexpr double ClosingSeconds = 0.3;
// Takes the place of a routine's own period while the main quest asks for one of its goals.
constexpr double QuestPeriod = 6;
// Bounds the passes of ReturnToField, so a window that the back key does not close cannot hold the
// bot for ever.
constexpr int MostWindows = 40;
constexpr char DefeatPopup[] = "ContinuePopupView";

double Now() { return Time::Now(EClock::Real); }

double ResidentMegabytes() {
    std::size_t total = 0;
    // The second field of statm is the resident size in pages. The result is in units of 1e6 bytes
    // with one decimal: 123456789 bytes give 1234.57, rounded to 1235, then 123.5.
    std::size_t resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return std::round(static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / 1e5) / 10;
}

}  // namespace

std::string BotReport::ToJson() const {
    return nlohmann::ordered_json{{"best_stage", BestStage},
                                  {"level", Level},
                                  {"main_quest", MainQuest},
                                  {"longest_stall_s", std::lround(LongestStallSeconds)},
                                  {"errors", Errors},
                                  {"speed", std::lround(Speed)},
                                  {"rss_mb", ResidentMegabytes},
                                  {"longest_task_s", std::lround(LongestTaskSeconds)}}
        .dump();
}

Bot::Bot(DriverOptions options, bool isVerbose) : Driver(std::move(options)), _isVerbose(isVerbose) {
    for (Routine& routine : AllRoutines()) _habits.push_back({std::move(routine)});
    // The clock is read after the start script, so its game time counts neither as play nor as a
    // stall.
    RunScript(*this, "start");
    _start = _lastProgress = Now();
}

const BotReport& Bot::Play(double hours) {
    const auto began = std::chrono::steady_clock::now();
    for (const double end = Now() + hours * SecondsPerHour; Now() < end;) {
        ReturnToField();
        // TakeTurn notes the time even for a habit that declines, which is then no longer due. So
        // the loop below moves on to the next one, and ends with null when nobody has anything to
        // do.
        Habit* habit = MostPressingHabit();
        while (habit && !TakeTurn(*habit)) habit = MostPressingHabit();
        if (!habit) Wait(GlanceSeconds);
        Observe();
    }
    ReturnToField();
    Observe();
    _realSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // _start is set once and _realSeconds adds up, so after a second call this is the average over
    // both.
    _report.Speed = (Now() - _start) / _realSeconds;
    return _report;
}

void Bot::ReturnToField() {
    for (int i = 0; i < MostWindows && StartupState::IsLoadCompleted(); ++i) {
        // An answered reflex may have changed the screen, so all of them are asked again before
        // the back key is used.
        if (TakeReflex()) continue;
        if (BackableButtonHelper::GetStackCount() == 0) return;
        Back();
        Wait(ClosingSeconds);
    }
}

// The condition waited for is the tap itself, so a wait that succeeds has already tapped. `wanted`
// is asked anew before each tap; if it is false from the start, the result is 0.
int Bot::TapWhile(std::string_view path, const std::function<bool()>& wanted, int most) {
    int taps = 0;
    while (taps < most && wanted() && TryWaitUntil([&] { return TryTap(path); }, 1)) ++taps;
    return taps;
}

bool Bot::TakeReflex() {
    return std::ranges::any_of(_habits, [this](Habit& habit) { return habit.What.Period == 0 && TakeTurn(habit); });
}

// Of those that are due, the one that would be the first to miss a whole turn. So a quest is claimed between two
// chores, and still no chore is put off for ever.
Bot::Habit* Bot::MostPressingHabit() {
    if (!StartupState::IsLoadCompleted()) return nullptr;
    Habit* choice = nullptr;
    double earliest = 0;
    for (Habit& habit : _habits) {
        const Routine& routine = habit.What;
        if (routine.Period == 0) continue;
        const double period = std::ranges::any_of(routine.Goals, IsQuestAsking) ? QuestPeriod : routine.Period;
        // A habit that has never been asked is due from the start. At 100 s, one of period 90 last
        // asked at 0 would miss its turn at 180, and one of period 6 last asked at 92 at 104, so
        // the second is chosen. On a tie the earlier in the list stays.
        const double due = habit.LastTurn ? *habit.LastTurn + period : _start;
        if (due > Now() || (choice && due + period >= earliest)) continue;
        choice = &habit;
        earliest = due + period;
    }
    return choice;
}

bool Bot::TakeTurn(Habit& habit) {
    // Noted before the routine is asked, so one with nothing to do also waits a whole period.
    const auto lastTurn = std::exchange(habit.LastTurn, Now());
    if (!habit.What.IsWorthwhile(*this)) return false;
    try {
        habit.What.Play(*this);
    } catch (const std::runtime_error& obstacle) {
        // The fight goes on meanwhile, and its popups get in the way as they would for anyone.
        if (IsVisible(DefeatPopup)) {
            // A turn lost to a defeat is given back, so the habit is as pressing as before once
            // the popup is closed.
            habit.LastTurn = lastTurn;
        } else if (_isVerbose) {
            fmt::print(stderr, "{:7.0f} s  {} broke off: {}\n", Now() - _start, habit.What.Name, obstacle.what());
        }
    }
    // A routine that broke off also counts as played, as it may have left windows open that Play
    // must close first.
    return true;
}

void Bot::Observe() {
    const double played = Now() - _start;
    _report.Errors = static_cast<int>(Errors().size());
    // Taken before a new best stage resets _lastProgress below, so the whole gap is recorded.
    _report.LongestStallSeconds = std::max(_report.LongestStallSeconds, Now() - _lastProgress);
    // With no sample yet the first is due at 3600 s, with one the next at 7200 s.
    if (played >= SecondsPerHour * (_report.ResidentMegabytes.size() + 1))
        _report.ResidentMegabytes.push_back(ResidentMegabytes());
    if (!StartupState::IsLoadCompleted()) return;

    const auto& quests = MainQuestSystem::Instance();
    _report.MainQuest = quests.CurrentKey().Value();
    // try_emplace keeps the time already stored, so `began` points to when the quest was first
    // seen.
    const auto [began, isNew] = _report.QuestTimes.try_emplace(_report.MainQuest, played);
    const CompletionGoal goal = quests.CurrentMainQuest().Completion();
    if (isNew && _isVerbose)
        fmt::print(stderr, "{:7.0f} s  quest {}: {} {}\n", played, _report.MainQuest, ToText(goal.Type), goal.Value);
    if (goal.Type != ECompletionType::StageClearWithFirst)
        _report.LongestTaskSeconds = std::max(_report.LongestTaskSeconds, played - began->second);

    _report.Level = PlayerProgress().PlayerLevel().TryToI32().value_or(0);
    if (const int best = PlayerProgress().BestStage(); best > _report.BestStage) {
        _report.BestStage = best;
        _report.StageTimes[best] = played;
        _lastProgress = Now();
        if (_isVerbose)
            fmt::print(stderr, "{:7.0f} s  stage {}, level {}, quest {}\n", played, best, _report.Level,
                       _report.MainQuest);
    }
}

}  // namespace lf::playtest
