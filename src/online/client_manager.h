#pragma once

#include <memory>
#include <optional>

#include "contracts/auth_save.h"
#include "contracts/connection_events.h"
#include "engine/core/scope.h"
#include "online/cloud/ugs_service.h"
#include "online/platform/play_games_service.h"
#include "online/reporting/attribution_service.h"
#include "online/sign_in/login_services.h"

namespace lf {

enum class ELoginResult { SignedIn = 0, Failed = -1, Banned = -2, NoRecord = -3 };
enum class ELinkResult { AlreadyLinked = 1, Linked = 0, Failed = -1, TakenByAnother = -2 };

// The one entry to the online services. It starts them, signs the player in and out, and pauses the game while the
// device is offline. It outlives every scene; after Dispose, Instance gives a new one.
class ClientManager {
public:
    using OnBadConnectionStarted = connection_events::OnBadConnectionStarted;
    using OnBadConnectionEnded = connection_events::OnBadConnectionEnded;

    static ClientManager& Instance();
    // Drops the instance, signed out.
    static void InitializeStatics();

    // Empty on success.
    Task<std::optional<NetError>> Initialize();
    bool IsInitialize() const;
    // Ends once Initialize has succeeded; after a failed one it lasts until the awaiting task is dropped.
    Task<> WaitForInitialization() const;
    void Dispose();

    bool CanAutoLogin() const;
    Task<ELoginResult> TryAutoLogin();
    Task<ELoginResult> LoginGoogle();
    Task<ELoginResult> LoginGuest();
    // A guest who ends up linked is a guest no more: the save moves to the cloud and Auth changes.
    Task<ELinkResult> LinkGuestToGoogle();
    void Logout();
    static bool IsBanned(const NetError& error);

    // Between OnBadConnectionStarted and OnBadConnectionEnded.
    bool IsPausedByOutage() const { return !_beforeConnected; }

    lf::UgsService& UgsService() { return _ugsService; }
    lf::PlayGamesService& PlayGamesService() { return _playGamesService; }
    lf::AttributionService& AttributionService() { return _attributionService; }
    IGoogleLoginService& GoogleLoginService() { return _googleLoginService; }

    AuthSave Auth;

private:
    ELoginResult FinishLogin(const NetResult<AuthSave>& result);
    ELoginResult RefuseLogin(const NetError& error);
    Task<ELinkResult> LinkAccount();
    Task<> WatchConnection();

    lf::PlayGamesService _playGamesService;
    MobileGoogleLoginService _googleLoginService;
    lf::AttributionService _attributionService;
    lf::UgsService _ugsService;
    bool _isDoneInit = false;
    bool _beforeConnected = true;
    Subscription _internetErrors;
    Task<> _connectionWatch;
};

}  // namespace lf
