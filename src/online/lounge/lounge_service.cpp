/*
 * Passes the game's lounge requests through the gate of InternetService to the shared Lounge. The
 * public operations all end in Perform, while Initialize and Dispose act at once, outside the
 * gate.
 */
#include "online/lounge/lounge_service.h"

#include "engine/core/log.h"
#include "service_settings.h"

namespace lf {

void LoungeService::Initialize() {
    Lounge::Get().Initialize({build::LoungeId, build::PortalLoginClientId, build::PortalLoginClientSecret});
    // The handler ends the lounge but keeps the subscription, by which Perform tells a lounge
    // closed by a menu code from one that was disposed of.
    _menuCodes = Lounge::Get().InGameMenuCode.Subscribe([](const std::string& code) {
        Lounge::Get().Terminate();
        Log::Info("CallInGameMenuCode : " + code);
    });
}

void LoungeService::Dispose() {
    Lounge::Get().Terminate();
    _menuCodes.Dispose();
}

// After Dispose the lounge is not started again: a Show then throws inside the routine, and
// Communicate returns it as an unknown exception.
NetTask<> LoungeService::Perform(std::function<void(Lounge&)> call) {
    return Communicate<Unit>([this, call = std::move(call)]() -> NetTask<> {
        // A menu code ends the lounge while the scene goes on.
        if (_menuCodes && !Lounge::Get().IsInitialized()) Initialize();
        call(Lounge::Get());
        co_return Ok{};
    });
}

NetTask<> LoungeService::Show(LoungePage page) {
    // The closure owns the page, because the request may wait some frames for its turn.
    return Perform([page = std::move(page)](Lounge& lounge) { lounge.Show(page); });
}

NetTask<> LoungeService::ExecuteHomeBanner() { return Show({ELoungePage::HomeBanner}); }

NetTask<> LoungeService::ExecuteSorryBanner() { return Show({ELoungePage::SorryBanner}); }

NetTask<> LoungeService::ExecuteBoard(int boardId) { return Show({ELoungePage::Board, boardId}); }

NetTask<> LoungeService::ExecuteFeed(std::int64_t feedId, bool isTempFeedId) {
    return Show({ELoungePage::Feed, feedId, isTempFeedId});
}

NetTask<> LoungeService::ExecuteFeedWriting(int boardId, std::string title, std::string text,
                                            std::string imageFilePath) {
    return Show(
        {ELoungePage::FeedWriting, boardId, false, std::move(title), std::move(text), std::move(imageFilePath)});
}

// Terminate resets only the identity, so this setting survives a restart of the lounge.
NetTask<> LoungeService::SetCanWriteFeedByScreenshot(bool enabled) {
    return Perform([enabled](Lounge& lounge) { lounge.CanWriteFeedByScreenshot = enabled; });
}

NetTask<> LoungeService::SetGameId(std::string gameId) {
    return Perform([gameId = std::move(gameId)](Lounge& lounge) { lounge.GameId = gameId; });
}

}  // namespace lf
