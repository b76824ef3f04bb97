/*
 * Counts the player's logins and keeps the nickname. Awake only subscribes; at the first load
 * Restore binds the counters to the save, records the login, and starts the watch for a new day
 * and the request for the name. RecordLogin does the counting for both the load and a new day.
 */
#include "growth/profile/player_info_system.h"

#include "contracts/application_utils.h"
#include "contracts/presenter_events.h"
#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "engine/core/waits.h"
#include "online/client_manager.h"
#include "online/player_name.h"

namespace lf {
namespace {

constexpr int DaysAwayToReturn = 8;
constexpr double MidnightPollSeconds = 1;
constexpr char UnknownName[] = "(EMPTY)";

}  // namespace

void PlayerInfoSystem::Awake() {
    _onFirstLoad = EventBus::Listen<save_events::OnLoaded>([this] { Restore(); });
    Life().Listen<presenter_events::OnPresenterInitialized>([this] { _loginCount.Set(_loginCount.Value() + 1); });
}

void PlayerInfoSystem::Restore() {
    // Later loads in the same run must not bind the values again or count another login.
    _onFirstLoad.Dispose();
    Life().Add(SaveUtils::GetOrSetAndObserve(_firstLogin, save_keys::FirstLogin));
    Life().Add(SaveUtils::GetOrSetAndObserve(_lastLogin, save_keys::LastLogin));
    Life().Add(SaveUtils::GetOrSetAndObserve(_dailyLoginCount, save_keys::DailyLoginCount));
    Life().Add(SaveUtils::GetOrSetAndObserve(_continuousCount, save_keys::ContinuousDailyLoginCount));
    Life().Add(SaveUtils::GetOrSetAndObserve(_bestContinuousCount, save_keys::BestContinuousDailyLoginCount));
    Life().Add(SaveUtils::GetOrSetAndObserve(_loginCount, save_keys::LoginCount));
    RecordLogin();

    // Looks at the date instead of counting down to midnight, since no clock of ours runs while the device sleeps.
    const auto recordNewDay = [this] {
        if (DateTime::Now().Date() > _lastLogin.Value().Date()) RecordLogin();
    };
    Life().Run(Every(MidnightPollSeconds, recordNewDay, EClock::Real));
    Life().Run(FetchNickName());
}

void PlayerInfoSystem::RecordLogin() {
    const DateTime now = DateTime::Now();
    // This and the term are taken before _lastLogin moves on; afterwards each login would look
    // like one on the same day.
    const DateTime lastDay = _lastLogin.Value().Date();
    _loginTerm = now - _lastLogin.Value();
    // A clock that was set back brings no new day, or whatever comes daily could be had again and again.
    _lastLogin.Set(std::max(now, _lastLogin.Value()));

    if (now.Date() <= lastDay) {
        // The same day, or a clock set back. A new player's last login is the moment of
        // construction and the streak is still 0, so this makes it 1.
        _continuousCount.Set(std::max(_continuousCount.Value(), 1));
    } else {
        _dailyLoginCount.Set(_dailyLoginCount.Value() + 1);
        // Last login on the 3rd: on the 4th a streak of 5 becomes 6, on the 5th it starts again at
        // 1.
        _continuousCount.Set(lastDay.AddDays(1) == now.Date() ? _continuousCount.Value() + 1 : 1);
    }
    _bestContinuousCount.Set(std::max(_bestContinuousCount.Value(), _continuousCount.Value()));
}

bool PlayerInfoSystem::IsReturnedUser() const { return LoginTerm() >= std::chrono::days(DaysAwayToReturn); }

// The backend tells equal names apart by a "#" and digits.
Task<> PlayerInfoSystem::FetchNickName() {
    const auto name = co_await ClientManager::Instance().UgsService().GetPlayerName();
    if (name.IsOk()) {
        _nickName.Set(NickNameOf(name.Value()));
    } else if (name.E() == NetError::Ugs::InvalidSession()) {
        ApplicationUtils::QuitWithMessage(ApplicationUtils::SessionTakenOver);
    } else {
        _nickName.Set(UnknownName);
    }
}

// The name is taken by value because it is used again after the co_await, when a caller's string
// could be gone. NickName changes only on success.
Task<IOption<NetError>> PlayerInfoSystem::TryChangeNickName(std::string nickName) {
    const auto result = co_await ClientManager::Instance().UgsService().SetPlayerName(nickName);
    if (result.IsError()) co_return result.E();
    _nickName.Set(nickName);
    co_return std::nullopt;
}

}  // namespace lf
