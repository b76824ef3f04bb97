#pragma once

#include <functional>
#include <string>

namespace lf {

namespace GameWindow {

// Whether there is a display to open a window on. Qt would abort the program rather than say no.
bool HasDisplay();
// Before the Qt application is made. Without a graphics card, emulated OpenGL is several times slower than Qt's
// software renderer.
void ChooseRenderer();

// Shows the canvas and calls `step` with each frame's length, until the player closes the window or the game asks to
// quit. Needs a Qt application and an Engine. While the window is minimized the game hears the pause notice, so that
// it saves, and plays on undrawn.
void Run(const std::string& title, const std::function<void(float)>& step);

}  // namespace GameWindow

}  // namespace lf
