#pragma once

#include <deque>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "playtest/driver.h"

namespace lf::playtest {

// A player with no sense at all: it taps, holds, drags and types at random, goes back, drops the network, moves the
// clock and restarts. Now and then it is handed riches and progress, so that it gets into every screen.
class Monkey : public Driver {
public:
    explicit Monkey(const DriverOptions& options);

    // Checks after each action that no error was logged, no balance is negative and the game is not stuck. The first
    // fault throws, with the actions that led to it.
    void Play(int actions);
    int DistinctControlsTouched() const { return static_cast<int>(_touched.size()); }

private:
    void Act();
    void Check();
    void Note(std::string action);

    // The middle of nowhere when nothing can be reached.
    Vec2 PickTarget(std::string_view verb);
    void TapControl();
    void DoubleTap();
    void HoldControl();
    void DragControl();
    void TapAnywhere();
    void TypeNonsense();
    void GoBack();
    void Idle();
    void DropNetwork();
    void MoveClock();
    void StartAgain();
    void GetAhead();

    RandomSource _random;
    std::deque<std::string> _recent;
    std::set<std::string> _touched;
    std::size_t _checkedErrors = 0;
    double _lastInField = 0;
    int _done = 0;
};

}  // namespace lf::playtest
