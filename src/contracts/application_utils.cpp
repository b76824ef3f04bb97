/*
 * Wraps the dialog request in plain calls and applies the screen settings; the dialog is reached
 * only through the event bus.
 */
#include "contracts/application_utils.h"

#include "engine/core/event_bus.h"
#include "engine/core/waits.h"
#include "engine/platform/application.h"

namespace lf::ApplicationUtils {

using dialog_events::OnRequestShow;

void Quit() { Application::Quit(); }

void QuitWithMessage(int messageCode) {
    // With no listener nobody could press OK, and the game would never quit.
    if (EventBus::ListenerCount<OnRequestShow>() == 0) return Quit();
    TriggerEvent(OnRequestShow{.Description = LthEntry::New(messageCode), .OnOk = Quit});
}

void ShowNotice(int messageCode) {
    TriggerEvent(dialog_events::OnRequestShow{.Description = LthEntry::New(messageCode)});
}

Task<bool> ShowMessage(LthEntry messageCode, EWindowType type) {
    // This function returns before the player answers, so both button actions hold their own copy
    // of the handle; the copies share one result, which ends the task.
    const Completion<bool> answer;
    TriggerEvent(OnRequestShow{.Type = type,
                               .Description = std::move(messageCode),
                               .OnOk = [answer] { answer.Set(true); },
                               .OnNo = [answer] { answer.Set(false); }});
    return answer.Wait();
}

void SetScreen(int fps) {
    auto& screen = Application::Screen();
    screen.NeverSleep = true;
    screen.VerticalSyncCount = 0;
    screen.TargetFrameRate = fps;
    screen.MultiTouch = false;
}

}  // namespace lf::ApplicationUtils
