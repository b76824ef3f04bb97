/*
 * Builds the dialog for a player who lacks an item and sends it over the event bus; pressing OK
 * later raises a second event, the shop request.
 */
#include "contracts/dialog_events.h"

#include "engine/core/event_bus.h"

namespace lf::dialog_events {
namespace {

constexpr int PaymentRecommendationText = 1100029;
constexpr char PaymentRecommendationPicture[] = "shop/diamonds_4";

}  // namespace

void OnRequestShow::RequestShowPaymentRecommendation(std::function<void()> onOk, std::function<void()> onNo,
                                                     int missingItem) {
    // The lambda owns its copies, because it runs after this function's parameters are gone.
    const auto openShop = [onOk = std::move(onOk), missingItem] {
        TriggerEvent(OnRequestShowShop{missingItem});
        // onOk is empty by default, and calling an empty std::function throws.
        if (onOk) onOk();
    };
    TriggerEvent(OnRequestShow{.Type = EWindowType::OkNo,
                               .Description = LthEntry::New(PaymentRecommendationText),
                               .OnOk = openShop,
                               .OnNo = std::move(onNo),
                               .Sprite = PaymentRecommendationPicture});
}

}  // namespace lf::dialog_events
