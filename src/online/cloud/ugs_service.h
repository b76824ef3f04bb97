#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "contracts/auth_save.h"
#include "contracts/backend_dto.h"
#include "online/internet_service.h"
#include "online/reporting/report_queue.h"
#include "online/sign_in/user_info.h"

namespace lf {

// The game's one client of the cloud backend, reached through ClientManager.
//
// Only the device that signed in last may touch an account: each sign-in stores a fresh session id in the cloud, and
// every operation but the sign-ins, the account deletion and the scripts first checks it. A device that has lost the
// session gets NetError::Ugs::InvalidSession, to which its caller answers by quitting.
class UgsService final : public InternetService {
public:
    struct RankerInfo {
        std::string PlayerName;
        int BestStage = 0;
        int Rank = 0;    // From 1.
        int Level = -1;  // -1 when unknown.

        bool operator==(const RankerInfo&) const = default;
    };

    static constexpr char ModuleName[] = "BrackwendUgsServer";

    UgsService();

    NetTask<> Initialize();
    // Neither signs out nor cancels a request.
    void Dispose() { _isInitialized = false; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsSignedIn() const;
    // Empty when nobody is signed in.
    std::string PlayerId() const;

    // Signing in. A guest record without a username signs up with fresh credentials.
    NetTask<> SignInWithAuto();
    NetTask<AuthSave> SignInWithGoogle(GoogleUserInfo info);
    NetTask<AuthSave> SignInWithGuest(AuthSave authSave);
    // Keeps the session that is cached on the device.
    void SignOut();
    static std::string CreateRandom(int length, bool canSpecialChar);

    // The account.
    NetTask<bool> WasSetPlayerName();
    NetTask<> SetPlayerName(std::string name);
    // What follows a '#' in it is not for showing.
    NetTask<std::string> GetPlayerName();
    NetTask<bool> IsGoogleLinked();
    NetTask<> LinkToGoogle(GoogleUserInfo info);
    NetTask<> DeleteAccountUgs();

    // The cloud save, without the keys that belong to this client. Nothing is written until the player has a name.
    NetTask<std::map<std::string, nlohmann::json>> GetValues();
    NetTask<> SetValues(std::map<std::string, std::string> values);
    NetTask<> DeleteAll();
    NetTask<> DeleteValue(std::string key);
    NetTask<std::string> LoggingValues(TrackingDataDTO dto);

    // Server-side scripts.
    NetTask<UseCouponResponseDTO> UseCoupon(std::string couponCode);
    NetTask<std::string> OnUploadSaveDataJson(std::string jsonData);
    NetTask<int> ErrorLogging(std::string code, std::string message);
    NetTask<std::string> Ping();
    NetTask<UseCouponResponseDTO> ResetCoupons();
    NetTask<> Test();

    // The best-stage leaderboard. From the first RemoveBestScore on, every post is refused as Locked.
    NetTask<> SetBestScore(int bestStage, int level);
    NetTask<> RemoveBestScore();
    // LeaderboardFailed for a player who has no score yet.
    NetTask<RankerInfo> GetMyRankerInfo();
    // The top 50, by rank from 0.
    NetTask<std::map<int, RankerInfo>> GetRankers();
    static RankerInfo LeaderboardEntryToRankerInfo(const nlohmann::json& entry);

    // Whether this build is older than the published one.
    NetTask<bool> ShouldUpdate();
    const std::string& GetUpdateUrl() const { return _lastUpdateUrl; }

    // Push notifications.
    NetTask<> InitializePushNotification();
    NetTask<std::optional<bool>> GetPushAllow();
    NetTask<> SetPushAllow(bool isAllow);
    // The push service's two notifications, heard once it is connected: a token replaces DeviceToken, and a
    // message needs nothing while the game runs. ReleaseToken stops hearing them.
    void OnTokenReceived(const std::string& token) { DeviceToken = token; }
    static void OnMessageReceived(const std::string&) {}
    void ReleaseToken() { _pushTokens.Dispose(); }

    // One of analytics_events.h. A guest's events are dropped.
    void SendEvent(Report event) const;

    // Set when a sign-in starts, whatever its outcome.
    ELoginType LoginType = ELoginType::None;
    std::string DeviceToken;

private:
    // Communicate, after the session check.
    template <class T>
    NetTask<T> Guarded(std::function<NetTask<T>()> routine) {
        return Communicate<T>([this, routine = std::move(routine)]() -> NetTask<T> {
            if (!co_await IsValidSession(CurrentTimeoutToken())) co_return Error{NetError::Ugs::InvalidSession()};
            co_return co_await routine();
        });
    }

    // Steps of a request, under the running request's token. They throw, and must not go through Communicate.
    Task<> SaveSession();
    Task<bool> IsValidSession(CancellationToken token) const;
    static Task<bool> WasSetPlayerNameImpl(CancellationToken token);
    NetTask<> PostScore(int score, int level);
    template <class T>
    NetTask<T> CallScript(std::string endpoint, nlohmann::json arguments, T (*read)(const std::string&));

    bool _isInitialized = false;
    int _sessionID = -1;
    bool _bestScoreLock = false;
    std::string _lastUpdateUrl;
    Subscription _pushTokens;
};

}  // namespace lf
