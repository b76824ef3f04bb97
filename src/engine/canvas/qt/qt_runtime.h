#pragma once

// The parts of Qt that exist once a process, however many games it runs.
namespace lf::QtRuntime {

// Starts Qt for drawing without a display, unless the program has started it already, and registers our QML types.
void Start();

// Without a window, QML's animations have no clock. This runs those that are pending to their end, so that a
// screenshot never depends on how fast the machine is.
void FinishAnimations();

}  // namespace lf::QtRuntime
