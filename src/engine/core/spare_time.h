#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/subscription.h"

namespace lf {

// Work that no frame waits for, such as making the hidden slots of a list before the list is first filled. It is done a
// piece at a time after a frame has been drawn: one piece after every drawn frame, whatever the frame cost, and more
// for as long as the frame's own work, its step, its drawing and these pieces, stays within a budget. So a frame runs
// over the budget by one piece at most, the work ends within as many drawn frames as it has pieces on any machine, and
// sooner where frames leave time, and a scene load pays nothing for it. The wait between a step and its drawing is not
// counted, since the window spends it idle. A frame that is not drawn does none of the work: a run without a window,
// such as a test, never pays for it, and what it would have made is made when it is first needed.
//
// The work is timed on Time::WorkSeconds, which stands still in a simulated run unless the run asks for the real one:
// there, a drawn frame does all the work that is waiting.
namespace SpareTime {

// What a frame's work may take: half a frame at 60 a second.
inline constexpr double FrameBudgetSeconds = 0.008;

// `piece` does one small piece of the work and says whether any is left. It is called after drawn frames, in the order
// in which the work was added, until it says no or the handle goes. A piece that throws is logged and ends its work.
Subscription Add(std::function<bool()> piece);
// Whether any work is waiting.
bool HasWork();
// How many pieces this run has done, of any work, those that threw too. Read around a frame, it tells what that frame
// did.
std::int64_t PiecesDone();

// The frame loop marks the start and the end of each frame's step.
void BeginStep();
void EndStep();
// After a frame has been drawn in `drawingSeconds`: does a piece of the work, then more while the frame is within its
// budget.
void Spend(double drawingSeconds = 0);

}  // namespace SpareTime

}  // namespace lf
