#pragma once

#include "online/internet_service.h"
#include "online/lounge/lounge.h"

namespace lf {

// The game's client of the community lounge. It must outlive its tasks.
class LoungeService final : public InternetService {
public:
    void Initialize();
    void Dispose();

    NetTask<> ExecuteHomeBanner();
    NetTask<> ExecuteSorryBanner();
    NetTask<> ExecuteBoard(int boardId);
    NetTask<> ExecuteFeed(std::int64_t feedId, bool isTempFeedId);
    NetTask<> ExecuteFeedWriting(int boardId, std::string title, std::string text, std::string imageFilePath);
    NetTask<> SetCanWriteFeedByScreenshot(bool enabled);
    NetTask<> SetGameId(std::string gameId);

private:
    NetTask<> Perform(std::function<void(Lounge&)> call);
    NetTask<> Show(LoungePage page);

    // Present from Initialize until Dispose.
    Subscription _menuCodes;
};

}  // namespace lf
