/*
 * Puts the sign-in and the access code behind the gate and time-out of InternetService, so the two
 * requests never overlap. IsInitialized and ShowReview go straight to the GameService.
 */
#include "online/platform/play_games_service.h"

#include "online/library/backend_exceptions.h"
#include "online/platform/game_service.h"

namespace lf {

PlayGamesService::PlayGamesService() {
    // Adds to the entries that the base constructor has already made.
    ExceptionToNetError[typeid(ServicesInitializationException)] = NetError::Gpgs::ServicesInitializationFailed();
}

bool PlayGamesService::IsInitialized() const { return GameService::Get().IsAuthenticated(); }

NetTask<> PlayGamesService::Initialize() {
    return Communicate<Unit>([this]() -> NetTask<> {
        // The token ends the wait at the time-out. The two failures below are returned rather than
        // thrown, and Communicate still logs them.
        const ESignInStatus status =
            co_await WithCancellation(GameService::Get().Authenticate(), CurrentTimeoutToken());
        if (status == ESignInStatus::InternalError) co_return Error{NetError::Gpgs::SignInInternalError()};
        if (status == ESignInStatus::Canceled) co_return Error{NetError::Gpgs::SignInCanceled()};
        co_return Ok{};
    });
}

NetTask<std::string> PlayGamesService::SignIn() {
    return Communicate<std::string>([this]() -> NetTask<std::string> {
        co_return Ok{co_await WithCancellation(GameService::Get().RequestServerSideAccess(), CurrentTimeoutToken())};
    });
}

void PlayGamesService::ShowReview() { GameService::Get().LaunchReviewFlow(); }

}  // namespace lf
