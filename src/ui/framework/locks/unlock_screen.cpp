/*
 * Queues the names of newly unlocked contents and shows a banner for each in turn. The unlock
 * observer fills the queue and starts RunDequeue, which awaits the view's RunShowing before it
 * moves on.
 */
#include "ui/framework/locks/unlock_screen.h"

#include <fmt/format.h>

#include "app/localization/localization_manager.h"
#include "battle/camera/camera_system.h"
#include "growth/locks/contents_locker_system.h"
#include "ui/framework/effects/fade.h"

namespace lf {
namespace {

constexpr int UnlockedText = 1100060;
constexpr float FadeSeconds = 0.2f;
constexpr double HoldSeconds = 2;
constexpr double PowerSavePollSeconds = 1;

bool IsPowerSaveMode() {
    const CameraSystem* camera = CameraSystem::TryGetInstance();
    // Without a camera system the banners are not held back.
    return camera && camera->IsPowerSaveMode();
}

}  // namespace

// One banner takes about 2.4 seconds: 0.2 to fade in, 2 at rest and 0.2 to fade out.
Task<> UnlockScreenView::RunShowing(LthEntry title) {
    _title.Apply(title);
    Show();
    co_await Fade(_canvasGroup, 0, 1, FadeSeconds);
    co_await Delay(HoldSeconds);
    co_await Fade(_canvasGroup, 1, 0, FadeSeconds);
    Hide();
}

void UnlockScreenPresenter::OnInitialize() {
    View().Hide();
    Observe(ContentsLockerSystem::Instance().UnlockObservable(), [this](const ContentLockDataField& row) {
        _unlockQueue.push_back(row.ContentName);
        // A running loop picks up the new entry itself; a second loop would share its queue and
        // view.
        if (!_isRun) Run(RunDequeue());
    });
}

Task<> UnlockScreenPresenter::RunDequeue() {
    _isRun = true;
    for (; !_unlockQueue.empty(); _unlockQueue.pop_front()) {
        while (IsPowerSaveMode()) co_await Delay(PowerSavePollSeconds);
        const std::string name = fmt::format("<color=#FEA90F>{}</color>", ToLocalizeString(_unlockQueue.front()));
        co_await View().RunShowing(LthEntry::New(UnlockedText, name));
    }
    _isRun = false;
}

}  // namespace lf
