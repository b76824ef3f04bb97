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

// Gives the desktop and the window what the game wishes of the screen (Application::Screen()): the screen saver held
// off while the screen must never sleep and the window is shown and not minimized, and the swap interval. Run calls it
// at every frame, and changes only what differs; Run itself keeps to the frame rate, and the window follows one finger
// alone unless multi-touch is on.
void ApplyScreen();

// Shows the canvas and calls `step` with each frame's length, until the player closes the window or the game asks to
// quit. Needs a Qt application and an Engine. While the window is minimized the game hears the pause notice, so that
// it saves, and plays on undrawn.
void Run(const std::string& title, const std::function<void(float)>& step);

}  // namespace GameWindow

}  // namespace lf
