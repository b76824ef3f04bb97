/*
 * Starts the online services in order, keeps the player's login record and watches the connection.
 * Initialize comes first and starts the watch as its last step; the watch stops game time during
 * an outage and announces its start and end. Login results pass through FinishLogin, which stores
 * the record, or RefuseLogin, which signs a banned player out. One hub at most is current in a
 * run: Dispose and InitializeStatics retire it, and the next call of Instance makes another.
 */
#include "online/client_manager.h"

#include "contracts/dialog_events.h"
#include "data/save/auth_save_file.h"
#include "data/save/save_manager.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "online/library/backend_exceptions.h"
#include "online/start_notices.h"

namespace lf {
namespace {

constexpr double PollSeconds = 1;
constexpr int InternetErrorTitle = 1100003;
constexpr int InternetErrorText = 1100004;

// A disposed hub is kept until the run ends, because other objects' tasks may still be waiting inside its services.
struct Hubs {
    // Points into All, or is null when no hub is in use.
    ClientManager* Current = nullptr;
    std::vector<std::unique_ptr<ClientManager>> All;
};

void ShowInternetError(const InternetService::OnInternetError& event) {
    TriggerEvent(dialog_events::OnRequestShow{.Title = LthEntry::New(InternetErrorTitle),
                                              .Description = LthEntry::New(InternetErrorText, event.Code.ToString())});
}

}  // namespace

ClientManager& ClientManager::Instance() {
    Hubs& hubs = PerRun<Hubs>();
    // The vector holds pointers, so a hub keeps its address when All grows.
    if (!hubs.Current) hubs.Current = hubs.All.emplace_back(std::make_unique<ClientManager>()).get();
    return *hubs.Current;
}

void ClientManager::InitializeStatics() {
    // Reads Current directly, because Instance would make a hub just to sign it out.
    if (ClientManager* hub = std::exchange(PerRun<Hubs>().Current, nullptr)) hub->_ugsService.SignOut();
}

Task<std::optional<NetError>> ClientManager::Initialize() {
    // Listening starts before the first service, so that errors during the start are shown too.
    _internetErrors = EventBus::Listen<InternetService::OnInternetError>(&ShowInternetError);

    if (const NetResult<> started = co_await _ugsService.Initialize(); started.IsError()) {
        _ugsService.Dispose();
        co_return started.E();
    }
    ReportQueue::Get().StartCollecting(EReportKind::Analytics);
    Log::Info("Consent has been provided. The SDK is now collecting data!");

    if (!_playGamesService.IsInitialized()) {
        if (const NetResult<> started = co_await _playGamesService.Initialize(); started.IsError())
            co_return started.E();
    }
    _googleLoginService.Initialize();
    _attributionService.Initialize();
    _attributionService.SubscribeDeleteEvent();

    // Filled before _isDoneInit is set, so whoever waits for the initialization finds the record
    // loaded. Without one, Auth holds the defaults.
    Auth = AuthSaveFile::TryLoadData().value_or(AuthSave());
    _isDoneInit = true;
    // The exchange empties the pending list first, so a notice is shown once and a listener that
    // adds another does not change the list being walked.
    for (LthEntry& notice : std::exchange(StartNotices::Get().Pending, {})) {
        TriggerEvent(dialog_events::OnRequestShow{.Description = std::move(notice)});
    }
    // Started last, because the loop ends as soon as IsInitialize is false.
    _connectionWatch = WatchConnection().Logged();
    co_return std::nullopt;
}

bool ClientManager::IsInitialize() const { return _playGamesService.IsInitialized() && _ugsService.IsInitialized(); }

Task<> ClientManager::WaitForInitialization() const {
    // A failed Initialize does not set the flag, so callers go on waiting until a later attempt
    // succeeds.
    return WaitUntil([this] { return _isDoneInit; });
}

void ClientManager::Dispose() {
    _ugsService.SignOut();
    _ugsService.Dispose();
    _internetErrors.Dispose();
    // The check lets an older hub be disposed late without retiring the one that has replaced it.
    if (Hubs& hubs = PerRun<Hubs>(); hubs.Current == this) hubs.Current = nullptr;
    _isDoneInit = false;
    _connectionWatch.Cancel();
    Log::Info("Dispose Client Manager");
}

bool ClientManager::CanAutoLogin() const { return AuthSaveFile::CanLoadData(); }

Task<ELoginResult> ClientManager::TryAutoLogin() {
    // Waits for the services and not for _isDoneInit, so Auth may not be filled yet; the record is
    // therefore read from the file.
    co_await WaitUntil([this] { return IsInitialize(); });
    const ELoginType type = AuthSaveFile::TryLoadData().value_or(AuthSave()).LoginType;
    // A record of another type names no login that could be repeated, so it is deleted instead of
    // being tried at every start.
    if (!IsAccountLogin(type) && type != ELoginType::Guest) {
        AuthSaveFile::Delete();
        co_return ELoginResult::NoRecord;
    }
    co_await NextFrame();
    // SignInWithAuto takes no type, so it has to be set beforehand.
    _ugsService.LoginType = type;
    const NetResult<> result = co_await _ugsService.SignInWithAuto();
    co_return result.IsOk() ? ELoginResult::SignedIn : RefuseLogin(result.E());
}

Task<ELoginResult> ClientManager::LoginGoogle() {
    const NetResult<GoogleUserInfo> user = co_await _googleLoginService.SignIn();
    if (user.IsError()) co_return ELoginResult::Failed;
    const NetResult<AuthSave> result = co_await _ugsService.SignInWithGoogle(user.Value());
    // Done after success and failure alike: the Google login only supplies the user data for the
    // one call above. LinkAccount does the same.
    _googleLoginService.SignOut();
    co_return FinishLogin(result);
}

Task<ELoginResult> ClientManager::LoginGuest() { co_return FinishLogin(co_await _ugsService.SignInWithGuest(Auth)); }

ELoginResult ClientManager::FinishLogin(const NetResult<AuthSave>& result) {
    if (result.IsError()) return RefuseLogin(result.E());
    Auth = result.Value();
    try {
        AuthSaveFile::Save(Auth);
    } catch (const std::runtime_error& error) {
        // The player plays on signed in; only the next start has no record of it.
        if (!Files::WasStorageFull()) throw;
        // Only a full storage is let pass, with a warning and a notice; any other failure to save
        // is thrown on.
        Log::Warning(error.what());
        TellStorageFull();
    }
    return ELoginResult::SignedIn;
}

ELoginResult ClientManager::RefuseLogin(const NetError& error) {
    // Failures other than a ban leave the sign-in state as it is, and the caller may try again.
    if (!IsBanned(error)) return ELoginResult::Failed;
    _ugsService.SignOut();
    return ELoginResult::Banned;
}

Task<ELinkResult> ClientManager::LinkGuestToGoogle() {
    const ELinkResult result = co_await LinkAccount();
    // AlreadyLinked counts as well: an earlier attempt may have linked the account and ended
    // before the record was changed, and the steps below then finish the move. If the record is no
    // longer a guest's, there is nothing to move.
    const bool isLinked = result == ELinkResult::Linked || result == ELinkResult::AlreadyLinked;
    if (!isLinked || Auth.LoginType != ELoginType::Guest) co_return result;

    // The record decides which save the next start reads, so the save moves first. What the cloud does not take now
    // waits in the backup for the next save.
    if (SaveManager::HasInstance()) co_await SaveManager::TrySaveGuestToGoogle();
    // A new record with nothing but the type, so what the guest's record held is not carried over.
    Auth = {ELoginType::Google};
    AuthSaveFile::Save(Auth);
    _ugsService.LoginType = Auth.LoginType;
    co_return result;
}

Task<ELinkResult> ClientManager::LinkAccount() {
    // Asked first, so that a player whose account is already linked is not sent through the Google
    // login.
    const NetResult<bool> isLinked = co_await _ugsService.IsGoogleLinked();
    if (isLinked.IsError()) co_return ELinkResult::Failed;
    if (isLinked.Value()) co_return ELinkResult::AlreadyLinked;

    const NetResult<GoogleUserInfo> user = co_await _googleLoginService.SignIn();
    if (user.IsError()) co_return ELinkResult::Failed;
    const NetResult<> link = co_await _ugsService.LinkToGoogle(user.Value());
    _googleLoginService.SignOut();
    if (link.IsOk()) co_return ELinkResult::Linked;
    // Only the message sets this case apart from other failures, so it must equal the backend's
    // text exactly.
    co_return link.E().ExceptionMessage() == backend_messages::LinkedElsewhere ? ELinkResult::TakenByAnother
                                                                               : ELinkResult::Failed;
}

void ClientManager::Logout() {
    // Without the file, the next start has no record to log in with by itself.
    AuthSaveFile::Delete();
    _ugsService.SignOut();
}

bool ClientManager::IsBanned(const NetError& error) {
    // Both the kind of error and the text must fit; here the text may stand inside a longer
    // message.
    return error == NetError::Ugs::RequestFailed() && error.ExceptionMessage().contains(backend_messages::Banned);
}

Task<> ClientManager::WatchConnection() {
    while (IsInitialize()) {
        // Counted in real time, because an outage sets the time scale to 0 and a wait in game time
        // would then not end.
        const double nextPoll = Time::Now(EClock::Real) + PollSeconds;
        while (!Time::HasReached(nextPoll, EClock::Real)) {
            // The loading scene resets the time scale in every update, and must not end the pause.
            co_await NextStep(EFrameStep::LateUpdate);
            if (IsPausedByOutage()) Time::SetTimeScale(0);
        }

        const bool isConnected = InternetService::IsConnected();
        // Stores the new state and compares the old one with it, so only changes go further:
        // connected, lost, lost, connected gives one start and one end.
        if (std::exchange(_beforeConnected, isConnected) == isConnected) continue;
        // Game time resumes at 1, whatever the scale was before the outage.
        Time::SetTimeScale(isConnected ? 1 : 0);
        isConnected ? TriggerEvent(OnBadConnectionEnded{}) : TriggerEvent(OnBadConnectionStarted{});
    }
}

}  // namespace lf
