#include "engine/canvas/frame_schedule.h"

namespace lf {

std::chrono::milliseconds FrameSchedule::WaitAfter(Time frameEnd, int rate) {
    if (rate <= 0) rate = DefaultRate;
    if (rate != _rate) {
        _rate = rate;
        _start = _due;
        _count = 0;
    }
    ++_count;
    // Counted from the start each time, the rounding of one period does not add up over the frames.
    _due = _start + Time(_count * std::chrono::duration_cast<Time>(std::chrono::seconds(1)).count() / _rate);
    if (_due <= frameEnd) {
        _start = frameEnd;
        _count = 0;
        _due = frameEnd;
    }
    return std::chrono::ceil<std::chrono::milliseconds>(_due - frameEnd);
}

}  // namespace lf
