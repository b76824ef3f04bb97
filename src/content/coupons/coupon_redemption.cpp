/*
 * Redeems a coupon code with two tasks. The outer one normalises the typed text, starts the inner
 * one under the run and waits just for the backend's answer. The inner one asks the backend,
 * reports through a shared Completion that an answer came, waits for a loaded scene, and then
 * grants the items or shows a notice.
 */
#include "content/coupons/coupon_redemption.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <fmt/format.h>

#include "app/scenes/startup_state.h"
#include "app/sound/sound_type.h"
#include "contracts/application_utils.h"
#include "contracts/inventory_events.h"
#include "contracts/reward_events.h"
#include "engine/core/log.h"
#include "foundation/utf16.h"
#include "online/client_manager.h"

namespace lf {
namespace {

namespace texts {
constexpr int Invalid = 1100020;
constexpr int RequestFailed = 1100021;
constexpr int AlreadyUsed = 1100040;
constexpr int NotEligible = 1100041;
}  // namespace texts

struct Redemptions : Scope {};

// A reward whose count cannot be parsed is logged and left out, while the others are still
// granted. Two rewards with the same key stay two entries.
void Grant(const std::vector<RewardDTO>& rewards) {
    ItemCounts items;
    for (const RewardDTO& reward : rewards) {
        if (const auto count = BigWrapper::TryParse(reward.ItemCount)) {
            items.emplace_back(reward.ItemKey, *count);
        } else {
            Log::Error(fmt::format("The coupon's reward {} has the unreadable count \"{}\"", reward.ItemKey,
                                   reward.ItemCount));
        }
    }
    TriggerEvent(inventory_events::OnRequestAddItem{items, "couponeReward"});
    SoundTypeUtils::TryPlay(ESoundType::Reward);
    TriggerEvent(reward_events::OnRequestShow{LthEntry::New(reward_events::RewardTitle), items});
}

// The code is taken by value, because the run can keep this coroutine going after the caller and
// its string are gone.
Task<> Redeem(std::string code, Completion<bool> answered) {
    const auto answer = co_await ClientManager::Instance().UgsService().UseCoupon(code);
    // Set before the wait for the scene, so that the caller is released once the backend has
    // answered, on failure as well.
    answered.Set(true);
    // Between two scenes there is no inventory to take the items.
    co_await WaitUntil([] { return StartupState::IsLoadCompleted(); });

    // The answer's value is read only past this check.
    if (!answer.IsOk()) {
        SoundTypeUtils::TryPlay(ESoundType::PopupOpen);
        co_return ApplicationUtils::ShowNotice(texts::RequestFailed);
    }
    switch (answer.Value().ExitCode) {
        case ExitCode::SUCCESS:
            co_return Grant(answer.Value().Reward);
        case ExitCode::INVALID:
            co_return ApplicationUtils::ShowNotice(texts::Invalid);
        case ExitCode::ALREADY_USED:
            co_return ApplicationUtils::ShowNotice(texts::AlreadyUsed);
        case ExitCode::NOT_ELIGIBLE:
            co_return ApplicationUtils::ShowNotice(texts::NotEligible);
        default:
            // ERROR, or a code this version does not know: the player must not be left without an answer.
            SoundTypeUtils::TryPlay(ESoundType::PopupOpen);
            co_return ApplicationUtils::ShowNotice(texts::RequestFailed);
    }
}

}  // namespace

Task<> RedeemCoupon(std::string_view typed) {
    const std::string trimmed = ToUtf8(TrimWhiteSpace(ToUtf16(typed)));
    const Completion<bool> answered;
    // The classic locale keeps the upper-casing independent of the device's language: " ab12 " is
    // sent as "AB12".
    PerRun<Redemptions>().Run(Redeem(boost::to_upper_copy(trimmed, std::locale::classic()), answered));
    co_await answered.Wait();
}

}  // namespace lf
