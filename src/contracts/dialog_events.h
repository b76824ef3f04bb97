#pragma once

#include <functional>
#include <string>

#include "contracts/item_keys.h"
#include "foundation/lth_entry.h"

namespace lf {

// Which buttons the dialog shows.
enum class EWindowType { Ok = 1, No = 2, OkNo = Ok | No };

constexpr bool HasFlag(EWindowType type, EWindowType button) {
    return (static_cast<int>(type) & static_cast<int>(button)) != 0;
}

namespace dialog_events {

// The text key of the title that plain notices and questions share.
inline constexpr int NoticeTitle = 1100009;

// Shows the game's one modal dialog. A newer request replaces it and discards these actions; a request that no
// dialog hears is lost. The actions run later, so they must not capture anything that may be gone by then.
struct OnRequestShow {
    EWindowType Type = EWindowType::Ok;
    LthEntry Title = LthEntry::New(NoticeTitle);
    LthEntry Description;
    std::function<void()> OnOk;
    std::function<void()> OnNo;
    std::string Sprite;  // The picture above the text; empty for none.

    // For a player who has too little of missingItem: OK opens the shop where it is sold, then runs onOk.
    static void RequestShowPaymentRecommendation(std::function<void()> onOk = {}, std::function<void()> onNo = {},
                                                 int missingItem = item_keys::Diamond);
};

// Opens the shop on the page that sells the item.
struct OnRequestShowShop {
    int MissingItem = item_keys::Diamond;
};

}  // namespace dialog_events
}  // namespace lf
