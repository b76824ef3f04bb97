/*
 * Runs a pass page: choosing a group, drawing its steps, claiming them and buying its premium
 * pass. SetGroupByToggle sets `_currentPassType` and `_currentGroup`, on which the rest works;
 * while the group is empty, claims and purchases do nothing. Card i stands for the key StartKey +
 * i of the chosen group, so the same cards serve every group. A claim gathers its rewards in
 * `_temp` through CollectRewards and shows them in one popup. Reached goals and changes of the
 * premium state come back through the debouncer, which runs Refresh.
 */
#include "ui/content/passes/pass_tab.h"

#include <algorithm>

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include "content/completion/goal_title.h"
#include "content/passes/pass_system.h"
#include "content/shop/shop_system.h"
#include "contracts/dialog_events.h"
#include "contracts/item_keys.h"
#include "contracts/reward_events.h"
#include "data/tables/database_manager.h"
#include "foundation/enumerable_utils.h"
#include "foundation/sequences.h"

namespace lf {
namespace {

constexpr int BuyQuestion = 1100022;
constexpr int PriceText = 2130010;
constexpr int OwnedText = 2140207;

// The enumerator's own name goes into the toggle names and the red dot names, so renaming a value
// of EPassType breaks the match with the layout.
const char* NameOf(EPassType type) { return boost::describe::enum_to_string(type, ""); }

}  // namespace

void BasePassPresenter::OnInitialize() {
    BasePassView& view = View();
    Listen<PassSystem::OnPassProgressed>([this](const PassSystem::OnPassProgressed& event) {
        // Progress short of the goal is ignored: 4 of 5 does nothing, 5 of 5 asks for a Refresh.
        if (event.CurrentValue >= event.GoalValue) _progressedSubject.Poke();
    });
    // In place before CreatePassCard, so that no card made from there on misses its handlers. They
    // capture the card's index and not a key, because the key behind a card changes with the
    // group; TryClear works it out at the click.
    Observe(view.PassCards.OnCreated, [this](PassCard* card, int index) {
        for (Button* button : card->TryClearButtons) OnClick(*button, [this, card, index] { TryClear(*card, index); });
    });
    view.CreatePassCard(PassSystem::MaxStepCount);

    _blinkBuilder = Motion{
        .From = 1, .To = 0.6f, .Duration = 0.4f, .Ease = EEase::InOutQuad, .Loops = Motion::Forever, .Yoyo = true};

    OnClick(view.TryAllClearButton, [this] { ClearAll(); });
    OnClick(view.BuyPremiumPassButton, [this] { BuyPremium(); });
    Observe(view.GroupToggleGroup.OnToggleChanged, [this](Toggle* toggle) { SetGroupByToggle(toggle); });
    // Reads the toggle that is already on, so that the page is redrawn and scrolled even when no
    // toggle has changed.
    OnShown([this] { SetGroupByToggle(View().GroupToggleGroup.CurrentToggle()); });
    Observe(PassSystem::Instance().PremiumInfos().OnChanged, [this] { _progressedSubject.Poke(); });
    RefreshRedDots();
}

void BasePassPresenter::OnRelease() {
    // The pending Refresh is cancelled before the motion goes, since UpdateCard dereferences
    // `_blinkBuilder`.
    _progressedSubject.Cancel();
    _blinkBuilder.reset();
}

void BasePassPresenter::SetGroupByToggle(const Toggle* toggle) {
    // The empty group also serves as the "not found yet" state that keeps the search below
    // running. A null or unmatched toggle leaves it empty.
    _currentGroup.reset();
    if (!toggle) return;
    for (const EPassType type : PassTypes()) {
        for (int group = 1; group <= PassSystem::GroupCount && !_currentGroup; ++group) {
            // With the types LevelUp and Stage, a toggle named Tap_Pass_Stage1 fails for every
            // LevelUp group and then matches Stage with group 1.
            if (toggle->Object().Name() != fmt::format("Tap_Pass_{}{}", NameOf(type), group)) continue;
            _currentPassType = type;
            _currentGroup = group;
        }
        if (_currentGroup) break;
    }
    if (!_currentGroup || _currentPassType == EPassType::None) return;

    // Refresh decides which cards are shown, and with that the length of the list that the scroll
    // position is a fraction of.
    Refresh();
    ScrollToNextStep();
}

// To the first step that has something to claim or to reach.
void BasePassPresenter::ScrollToNextStep() {
    const PassSystem& passes = PassSystem::Instance();
    const auto [first, last] = PassSystem::KeysOf(_currentPassType, *_currentGroup);
    // A missing tracker means that the free reward is claimed, as in UpdateCard. Such a step is
    // passed over unless its premium reward can be claimed, and the search stops at the last key
    // at the latest.
    int key = first;
    while (key < last && !passes.GetChecker(key) && !passes.CanClearPremium(key)) ++key;
    // The first step maps to position 1 and the last to 0. For keys 101 to 111 with 104 as the
    // next step, 3 / 10 is done and the position is 0.7. The lower bound of 1 avoids dividing by
    // zero in a group of one step.
    const float done = static_cast<float>(key - first) / static_cast<float>(std::max(last - first, 1));
    View().List.SetVerticalNormalizedPosition(1 - done);
}

void BasePassPresenter::Refresh() {
    // The dots cover all groups of both types, so they are updated even when no group is chosen or
    // the page is out of sight.
    RefreshRedDots();
    if (!_currentGroup || !IsViewInSight()) return;

    RefreshPremiumPanel();
    const int first = PassSystem::KeysOf(_currentPassType, *_currentGroup).StartKey;
    auto& cards = View().PassCards;
    // Goes over the whole capacity and not just the group's steps: after a group of 12, one of 10
    // must have cards 10 and 11 hidden, which UpdateCard does.
    for (int i = 0; i < cards.Capacity(); ++i) UpdateCard(cards.GetOrMake(i), first + i);
    RefreshClearAllButton();
}

void BasePassPresenter::UpdateCard(PassCard& card, int key) {
    // Tested before any lookup, as a key past the end does not belong to this group. Needs a
    // chosen group, like the other helpers that dereference `_currentGroup`.
    if (key > PassSystem::KeysOf(_currentPassType, *_currentGroup).EndKey) {
        card.Hide();
        return;
    }
    card.Show();

    const PassSystem& passes = PassSystem::Instance();
    const PassDataField& row = Row<PassDataTable>(key);
    const EPremiumInfo premium = passes.PremiumInfos().At(key);
    card.SetTitle(GoalTitle(row.MissionName, row.Completion()));
    card.SetRewardItemForFree(row.RewardForFree.first);
    card.SetRewardCountForFree(row.RewardForFree.second);
    card.SetIsCheckedForFree(!passes.GetChecker(key));
    card.SetRewardItemForPaid(row.RewardForPaid.first);
    card.SetRewardCountForPaid(row.RewardForPaid.second);
    card.SetIsCheckedForPaid(HasFlag(premium, EPremiumInfo::Got));
    card.SetIsDisabledForPaid(!HasFlag(premium, EPremiumInfo::Bought));
    card.SetBlink(*_blinkBuilder, passes.CanClearFree(key), passes.CanClearPremium(key));
    RectOf(card).SetProperty("highlighted", passes.CanClearMission(key));
}

void BasePassPresenter::RefreshClearAllButton() {
    View().TryAllClearButton.SetInteractable(PassSystem::Instance().CanClearAny(_currentPassType, *_currentGroup));
}

void BasePassPresenter::RefreshRedDots() const {
    for (const EPassType type : PassTypes()) {
        for (int group = 1; group <= PassSystem::GroupCount; ++group) {
            // The group is padded to two digits, as in pass_Stage_group01.
            SetRedDot(fmt::format("pass_{}_group{:02}", NameOf(type), group),
                      PassSystem::Instance().CanClearAny(type, group));
        }
    }
}

void BasePassPresenter::RefreshPremiumPanel() {
    const ShopDataField& product = PassSystem::ProductOf(_currentPassType, *_currentGroup);
    const bool canBuy = ShopSystem::Instance().GetShopProduct(product.Key).CanPurchase().Value();
    // Null when the product grants no mileage, which is shown as 0.
    const int* mileage = product.Rewards.Find(item_keys::Mileage);

    View().BuyPremiumPassButton.SetInteractable(canBuy);
    View().PricePremiumPassText.Apply(canBuy ? LthEntry::New(PriceText, ToCommaNumber(product.Price_KRW))
                                             : LthEntry::New(OwnedText));
    View().MileageText.SetFormat(mileage ? *mileage : 0);
}

// What the pass grants until the handle goes, summed by item into _temp.
Subscription BasePassPresenter::CollectRewards() {
    // Cleared at the start of a claim and not after the popup, so `_temp` keeps the last claim's
    // rewards until the next one. The caller must hold the returned handle for as long as it
    // claims.
    _temp.clear();
    return PassSystem::Instance().OnRequestAddItem().Subscribe([this](int item, const BigWrapper& amount) {
        // Empty grants are left out, so that an empty `_temp` tells ClearAll that nothing was
        // paid.
        if (item != 0 && amount != BigWrapper(0)) EnumerableUtils::PlusOrAdd(_temp, item, amount);
    });
}

void BasePassPresenter::TryClear(PassCard& card, int index) {
    if (!_currentGroup) return;
    const int key = PassSystem::KeysOf(_currentPassType, *_currentGroup).StartKey + index;
    bool claimed = false;
    {
        // The inner block ends the collecting before the popup event goes out, so `_temp` holds
        // this claim's rewards alone.
        const Subscription collecting = CollectRewards();
        claimed = PassSystem::Instance().TryClearMission(key);
    }
    if (!claimed) return;

    UpdateCard(card, key);
    TriggerEvent(reward_events::OnRequestShow{LthEntry::New(reward_events::RewardTitle), _temp});
    RefreshRedDots();
    RefreshClearAllButton();
}

void BasePassPresenter::ClearAll() {
    if (!_currentGroup) return;
    const auto [first, last] = PassSystem::KeysOf(_currentPassType, *_currentGroup);
    {
        const Subscription collecting = CollectRewards();
        // Card i stands for the group's step i; a group not shown yet has its cards made here.
        auto& cards = View().PassCards;
        // Indexes start at 0, so steps 201 to 205 ask for card 4; the cap keeps the index within
        // the pool.
        cards.GetOrMake(std::min(last - first, cards.Capacity() - 1));
        for (auto [index, card] : EnumerableUtils::IterateWithIndex(cards.Made())) {
            // An earlier, longer group may have left more cards than this one has steps, and their
            // keys would lie outside it.
            if (first + index > last) break;
            if (PassSystem::Instance().TryClearMission(first + index)) UpdateCard(*card, first + index);
        }
    }
    if (_temp.empty()) return;

    TriggerEvent(reward_events::OnRequestShow{LthEntry::New(reward_events::RewardTitle), _temp});
    RefreshRedDots();
    View().TryAllClearButton.SetInteractable(false);
}

void BasePassPresenter::BuyPremium() const {
    if (!_currentGroup) return;
    TriggerEvent(dialog_events::OnRequestShow{.Type = EWindowType::OkNo,
                                              .Description = LthEntry::New(BuyQuestion),
                                              .OnOk = [type = _currentPassType, group = *_currentGroup] {
                                                  PassSystem::Instance().PurchasePremium(type, group);
                                              }});
}

}  // namespace lf
