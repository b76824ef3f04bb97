#include "ui/content/passes/pass_tab.h"

#include <algorithm>

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include "content/passes/pass_system.h"
#include "content/shop/shop_system.h"
#include "contracts/dialog_events.h"
#include "contracts/item_keys.h"
#include "contracts/reward_events.h"

namespace lf {
namespace {

constexpr int BuyQuestion = 1100022;
constexpr int PriceText = 2130010;
constexpr int OwnedText = 2140207;

const char* NameOf(EPassType type) { return boost::describe::enum_to_string(type, ""); }

}  // namespace

void BasePassPresenter::OnInitialize() {
    BasePassView& view = View();
    Observe(view.PassCards.OnCreated, [this](PassCard* card, int index) {
        for (PassReward* reward : {&card->Free, &card->Paid}) {
            OnClick(reward->TryClearButton, [this, index] { TryClear(index, 1); });
        }
    });
    OnClick(view.TryAllClearButton, [this] { TryClear(0, View().PassCards.Count()); });
    OnClick(view.BuyPremiumPassButton, [this] { BuyPremium(); });
    Observe(view.GroupToggleGroup.OnToggleChanged, [this](Toggle* toggle) { SetGroupByToggle(toggle); });
    OnShown([this] { SetGroupByToggle(View().GroupToggleGroup.CurrentToggle()); });

    Listen<PassSystem::OnPassProgressed>([this](const PassSystem::OnPassProgressed& event) {
        if (event.CurrentValue >= event.GoalValue) _refreshWhenQuiet.Poke();
    });
    Observe(PassSystem::Instance().PremiumInfos().OnChanged, [this] { _refreshWhenQuiet.Poke(); });
    RefreshRedDots();
}

void BasePassPresenter::SetGroupByToggle(const Toggle* toggle) {
    _current.reset();
    if (!toggle) return;
    for (const EPassType type : PassTypes()) {
        for (int group = 1; group <= PassSystem::GroupCount; ++group) {
            if (toggle->Object().Name() == fmt::format("Tap_Pass_{}{}", NameOf(type), group)) _current = {type, group};
        }
    }
    Refresh();
    if (_current) ScrollToNextStep();
}

// To the first step that has something to claim or to reach.
void BasePassPresenter::ScrollToNextStep() {
    const PassSystem& passes = PassSystem::Instance();
    const auto [first, last] = PassSystem::KeysOf(_current->Type, _current->Group);
    int key = first;
    while (key < last && !passes.GetChecker(key) && !passes.CanClearPremium(key)) ++key;
    const float done = static_cast<float>(key - first) / static_cast<float>(std::max(last - first, 1));
    View().List.SetVerticalNormalizedPosition(1 - done);
}

void BasePassPresenter::Refresh() {
    RefreshRedDots();
    if (!_current || !IsViewInSight()) return;

    const auto [first, last] = PassSystem::KeysOf(_current->Type, _current->Group);
    auto& cards = View().PassCards;
    cards.Resize(std::min(last - first + 1, PassSystem::MaxStepCount));
    for (int i = 0; i < cards.Count(); ++i) cards[i].SetStep(first + i);
    View().TryAllClearButton.SetInteractable(PassSystem::Instance().CanClearAny(_current->Type, _current->Group));
    RefreshPremiumPanel();
}

void BasePassPresenter::RefreshRedDots() const {
    for (const EPassType type : PassTypes()) {
        for (int group = 1; group <= PassSystem::GroupCount; ++group) {
            SetRedDot(fmt::format("pass_{}_group{:02}", NameOf(type), group),
                      PassSystem::Instance().CanClearAny(type, group));
        }
    }
}

void BasePassPresenter::RefreshPremiumPanel() {
    const ShopDataField& product = PassSystem::ProductOf(_current->Type, _current->Group);
    const bool canBuy = ShopSystem::Instance().GetShopProduct(product.Key).CanPurchase().Value();
    const int* mileage = product.Rewards.Find(item_keys::Mileage);

    View().BuyPremiumPassButton.SetInteractable(canBuy);
    View().PricePremiumPassText.Apply(canBuy ? LthEntry::New(PriceText, ToCommaNumber(product.Price_KRW))
                                             : LthEntry::New(OwnedText));
    View().MileageText.SetFormat(mileage ? *mileage : 0);
}

void BasePassPresenter::TryClear(int firstCard, int count) {
    if (!_current) return;
    PassSystem& passes = PassSystem::Instance();
    ItemCounts paid;
    const Subscription collecting = passes.OnRequestAddItem().Subscribe(
        [&paid](int item, const BigWrapper& amount) { AddCount(paid, item, amount); });

    const int firstKey = PassSystem::KeysOf(_current->Type, _current->Group).StartKey + firstCard;
    for (int key = firstKey; key < firstKey + count; ++key) passes.TryClearMission(key);
    if (paid.empty()) return;

    TriggerEvent(reward_events::OnRequestShow{LthEntry::New(reward_events::RewardTitle), paid});
    Refresh();
}

void BasePassPresenter::BuyPremium() const {
    if (!_current) return;
    TriggerEvent(dialog_events::OnRequestShow{
        .Type = EWindowType::OkNo, .Description = LthEntry::New(BuyQuestion), .OnOk = [asked = *_current] {
            PassSystem::Instance().PurchasePremium(asked.Type, asked.Group);
        }});
}

}  // namespace lf
