/*
 * Answers on the next frame from local state alone, with Outcome as the sign-in result and a
 * random text as the access code.
 */
#include "online/platform/game_service.h"

#include "engine/core/waits.h"
#include "online/library/secure_random.h"

namespace lf {

Task<ESignInStatus> GameService::Authenticate() {
    co_await NextFrame();
    // A failed attempt also withdraws an earlier sign-in.
    _isAuthenticated = Outcome == ESignInStatus::Success;
    co_return Outcome;
}

Task<std::string> GameService::RequestServerSideAccess() {
    co_await NextFrame();
    co_return fmt::format("local-{:08x}", SecureRandom(0, std::numeric_limits<int>::max()));
}

}  // namespace lf
