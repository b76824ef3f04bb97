#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/per_run.h"
#include "engine/core/signal.h"

namespace lf {

enum class ELoungePage { HomeBanner, SorryBanner, Board, Feed, FeedWriting };

struct LoungePage {
    ELoungePage Kind = ELoungePage::Board;
    std::int64_t Id = 0;  // Of the board or the feed.
    bool IsTemporaryId = false;
    // The draft, for FeedWriting.
    std::string Title;
    std::string Text;
    std::string ImageFilePath;
};

struct LoungeIdentity {
    std::string LoungeId;
    std::string ClientId;
    std::string ClientSecret;
};

// Stands in for a web portal's community kit. It has no portal behind it: it announces the page that was asked for,
// and the game shows its own notice board.
class Lounge {
public:
    static Lounge& Get() { return PerRun<Lounge>(); }

    void Initialize(LoungeIdentity identity) { _identity = std::move(identity); }
    bool IsInitialized() const { return _identity.has_value(); }

    void Show(const LoungePage& page) const {
        if (!IsInitialized()) throw std::logic_error("The lounge is not initialised");
        PageRequested.Emit(page);
    }

    void Terminate() {
        _identity.reset();
        Terminated.Emit();
    }

    Signal<LoungePage> PageRequested;
    Signal<> Terminated;
    // A link in the lounge that leads back into the game.
    Signal<std::string> InGameMenuCode;

    bool CanWriteFeedByScreenshot = false;
    std::string GameId;

private:
    std::optional<LoungeIdentity> _identity;
};

}  // namespace lf
