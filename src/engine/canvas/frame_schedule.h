#pragma once

#include <chrono>
#include <cstdint>

namespace lf {

// When the window's frames are due, at a rate of so many a second. Frame n is due at the start plus n times a second
// over the rate, so that a rate whose period is no whole number of milliseconds still comes out right on average and
// never drifts. A frame that ends after its successor was due starts the count again from its end: the frames it
// missed are dropped, not made up for in a burst.
class FrameSchedule {
public:
    using Time = std::chrono::nanoseconds;

    // The rate that a rate of zero or less stands for.
    static constexpr int DefaultRate = 60;

    explicit FrameSchedule(Time start) : _start(start), _due(start) {}

    // At the end of a frame: how long to wait, in whole milliseconds and never short, for the next one to be due.
    // A change of rate counts from the frame that was last due.
    std::chrono::milliseconds WaitAfter(Time frameEnd, int rate);
    // When the next frame is due.
    Time Due() const { return _due; }

private:
    Time _start;
    Time _due;
    std::int64_t _count = 0;
    int _rate = 0;
};

}  // namespace lf
