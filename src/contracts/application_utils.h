#pragma once

#include "contracts/dialog_events.h"
#include "engine/core/task.h"

// What the game does to the application as a whole. It stands beside the dialog's request, which it raises.
namespace lf::ApplicationUtils {

// The text key of "this account is in use on another device".
inline constexpr int SessionTakenOver = 1100053;

void Quit();
// Quits when the player has confirmed the notice, or at once when no dialog is there to show it.
void QuitWithMessage(int messageCode);
// A plain notice, whose OK nobody waits for.
void ShowNotice(int messageCode);
// True for OK, false for No. Never ends if the dialog is replaced before the player answers.
Task<bool> ShowMessage(LthEntry messageCode, EWindowType type = EWindowType::Ok);
// Keeps the screen awake at this frame rate, without vertical sync and with one finger at a time.
void SetScreen(int fps);

}  // namespace lf::ApplicationUtils
