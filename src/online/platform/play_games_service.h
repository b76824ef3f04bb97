#pragma once

#include "online/internet_service.h"

namespace lf {

// The client of the platform's game service and its review prompt.
class PlayGamesService final : public InternetService {
public:
    PlayGamesService();

    bool IsInitialized() const;
    NetTask<> Initialize();
    // A one-time code with which a server could act for the player.
    NetTask<std::string> SignIn();
    void ShowReview();
};

}  // namespace lf
