#pragma once

#include <string>

#include "contracts/net_error.h"
#include "engine/core/date_time.h"
#include "engine/core/reactive.h"
#include "engine/scene/singleton.h"
#include "foundation/option.h"

namespace lf {

// The player's nickname and login counters. A login is counted at the first load of a run, and at each local midnight
// while the game goes on.
class PlayerInfoSystem : public PersistentSingleton<PlayerInfoSystem> {
public:
    // Empty until the backend has answered.
    const Reactive<std::string>& NickName() const { return _nickName; }
    // No value means success. The name is not validated here.
    Task<IOption<NetError>> TryChangeNickName(std::string nickName);

    const Reactive<DateTime>& FirstLogin() const { return _firstLogin; }
    const Reactive<DateTime>& LastLogin() const { return _lastLogin; }
    // Calendar days with a login: in all, in the current unbroken run, and in the longest one.
    const Reactive<int>& DailyLoginCount() const { return _dailyLoginCount; }
    const Reactive<int>& ContinuousDailyLoginCount() const { return _continuousCount; }
    const Reactive<int>& BestContinuousDailyLoginCount() const { return _bestContinuousCount; }
    // Scene starts.
    const Reactive<int>& LoginCount() const { return _loginCount; }
    static void SetDailyLoginCount(int count) { Instance()._dailyLoginCount.Set(count); }
    static void SetBestContinuousDailyLoginCount(int count) { Instance()._bestContinuousCount.Set(count); }

    // The time from the previous login to this one; zero before the first load.
    TimeSpan LoginTerm() const { return _loginTerm; }
    void SetLoginTerm(TimeSpan term) { _loginTerm = term; }

    // Away for more than seven whole days.
    bool IsReturnedUser() const;

private:
    void Awake() override;
    void Restore();
    void RecordLogin();
    Task<> FetchNickName();

    Reactive<std::string> _nickName;
    Reactive<DateTime> _firstLogin{DateTime::Now()};
    Reactive<DateTime> _lastLogin{DateTime::Now()};
    Reactive<int> _dailyLoginCount{1};
    Reactive<int> _continuousCount;
    Reactive<int> _bestContinuousCount;
    Reactive<int> _loginCount;
    TimeSpan _loginTerm{};
    Subscription _onFirstLoad;
};

}  // namespace lf
