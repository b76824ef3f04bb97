#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/completion_types.h"
#include "playtest/driver.h"

namespace lf::playtest {

class Bot;

// One habit of the keen player, such as spending gold on training. It may read the game's systems to decide, as a
// player reads the screen, but it acts only by tapping. It starts on the bare main screen and need not tidy up.
struct Routine {
    std::string Name;
    // Game seconds between two turns. A reflex has 0: it is asked first, with whatever is on the screen, and should
    // answer one thing that waits for the player (a tutorial step, a result popup).
    double Period = 0;
    // Whether there is anything to do.
    std::function<bool(Bot&)> IsWorthwhile;
    std::function<void(Bot&)> Play;
    // The goals that it works towards. While the main quest asks for one of them, its turn comes sooner.
    std::vector<ECompletionType> Goals = {};
};

// Each file in bot/routines/ adds its area's habits; bot/routines/all_routines.cpp lists them.
std::vector<Routine> AllRoutines();

struct BotReport {
    int BestStage = 0;
    int Level = 0;
    int MainQuest = 0;
    double LongestStallSeconds = 0;
    // The longest time on one main quest that asks for something other than a stage.
    double LongestTaskSeconds = 0;
    int Errors = 0;
    // Game seconds per real second.
    double Speed = 0;
    // One for each game hour.
    std::vector<double> ResidentMegabytes;
    // The game second at which each best stage was reached.
    std::map<int, double> StageTimes;
    // The game second at which each main quest began.
    std::map<int, double> QuestTimes;

    std::string ToJson() const;
};

// Plays a new save by tapping, taking its routines in turn.
class Bot : public Driver {
public:
    explicit Bot(DriverOptions options, bool isVerbose = false);

    // May be called again, to play on.
    const BotReport& Play(double hours);

    // Answers what waits for the player and closes every window. A routine can call it to get rid of a result popup,
    // at the price of its own window.
    void ReturnToField();
    // Taps while the control can be tapped and `wanted` holds, at most `most` times. Gives the number of taps.
    int TapWhile(std::string_view path, const std::function<bool()>& wanted, int most = 50);

private:
    struct Habit {
        Routine What;
        std::optional<double> LastTurn = {};
    };

    Habit* MostPressingHabit();
    bool TakeTurn(Habit& habit);
    bool TakeReflex();
    void Observe();

    std::vector<Habit> _habits;
    BotReport _report;
    bool _isVerbose;
    double _start = 0;
    double _lastProgress = 0;
    double _realSeconds = 0;
};

}  // namespace lf::playtest
