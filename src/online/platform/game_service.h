#pragma once

#include <string>

#include "engine/core/per_run.h"
#include "engine/core/task.h"

namespace lf {

enum class ESignInStatus { Success = 0, InternalError = 1, Canceled = 2 };

// Stands in for a phone platform's game service and review prompt, which a desktop does not have: it signs anybody in
// on the next frame, and notes a review request without showing anything.
class GameService {
public:
    static GameService& Get() { return PerRun<GameService>(); }

    Task<ESignInStatus> Authenticate();
    bool IsAuthenticated() const { return _isAuthenticated; }
    Task<std::string> RequestServerSideAccess();
    void LaunchReviewFlow() { ++_reviewRequests; }
    int ReviewRequests() const { return _reviewRequests; }

    // What a sign-in reports; tests choose a failure.
    ESignInStatus Outcome = ESignInStatus::Success;

private:
    bool _isAuthenticated = false;
    int _reviewRequests = 0;
};

}  // namespace lf
