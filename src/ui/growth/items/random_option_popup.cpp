#include "ui/growth/items/random_option_popup.h"

#include "app/sound/sound_type.h"
#include "app/urls.h"
#include "contracts/application_utils.h"
#include "contracts/system_message.h"
#include "engine/canvas/label.h"
#include "engine/core/waits.h"
#include "engine/platform/device.h"
#include "growth/inventory/inventory_system.h"
#include "growth/stats/stats_extensions.h"
#include "ui/growth/items/item_display.h"
#include "ui/growth/items/item_notices.h"

namespace lf {
namespace {

constexpr double AutoSeconds = 0.5;
constexpr Color UnearnedBonus{0.5f, 0.5f, 0.5f, 1};

void Refuse(OptionRoller::ERefusal refusal, bool isAuto) {
    using enum OptionRoller::ERefusal;
    if (refusal != NotEnoughStones) {
        ApplicationUtils::ShowNotice(refusal == NothingToRoll ? item_notices::NothingToRoll
                                                              : item_notices::TooFewOptions);
    } else if (isAuto) {
        TriggerEvent(OnRequestShowMessage{system_messages::NotEnoughItems});
    } else {
        ApplicationUtils::ShowNotice(item_notices::NotEnoughMaterials);
    }
}

}  // namespace

void RandomOptionView::Hide() {
    OnClosing.Emit();
    BasePopupView::Hide();
}

OptionRoller::Held RandomOptionView::HeldOptions() const {
    OptionRoller::Held held;
    for (int slot = 0; const StatOptionCard* card : Options) held.set(slot++, card->LockToggle.IsOn());
    return held;
}

void RandomOptionView::ShowBonusOf(const BaseItem& item) {
    const EStats stat = item.Peek().OptionHaveStat_Type;
    _bonus.SetActive(stat != EStats::None);
    if (stat == EStats::None) return;
    const BigWrapper value = StatsExtensions::GetPercent(stat, item.Peek().OptionHave_Stat);
    _bonusName.SetLocalizeID(StatsExtensions::GetStatNameLocalizationKey(stat));
    _bonusValue.SetText(fmt::format("+{}{}", ToText(value), IsPlainAmount(stat) ? "" : "%"));
    for (const LocalizationTextHelper* label : {&_bonusName, &_bonusValue}) {
        label->TMPText().SetTint(item.HasOptionBonus() ? Colors::White : UnearnedBonus);
    }
}

void RandomOptionPresenter::OnInitialize() {
    Listen(&RandomOptionPresenter::Open);
    StopGrade& stopGrade = View().StopGradeSelector;
    stopGrade.SetGrade(EGrade::Legend);
    OnClick(stopGrade.LeftButton, [&stopGrade] { stopGrade.SetGrade(EGrade::Legend); });
    OnClick(stopGrade.RightButton, [&stopGrade] { stopGrade.SetGrade(EGrade::God); });
    for (const StatOptionCard* card : View().Options) Observe(card->LockToggle.ValueChanged, [this] { ShowCost(); });

    OnClick(View().OptionChange, [this] { ChangeOptions(false); });
    OnClick(View().OptionAutoChange, [this, &stopGrade] { _autoRun.Run(RepeatChangeOptions(stopGrade.Grade())); });
    OnClick(View().OptionStop, [this] { StopAuto(); });
    OnClick(View().PercentageDisplayButton, [] { Device::Get().OpenUrl(Urls::OptionRate); });
    Observe(View().OnClosing, [this] { StopAuto(); });
    OnHidden([this] { Clear(); });
}

void RandomOptionPresenter::Open(const OnRequestOpenRandomOptionPopup& request) {
    // First, as showing ends an exit under way, which forgets the item.
    View().Show();
    StopAuto();
    _roller.ReSeed();
    _item = &InventorySystem::Instance().GetItem(request.ItemID);
    item_display::ShowItem(View().ItemSlot, *_item);
    for (int slot = 0; StatOptionCard * card : View().Options) {
        const StatOptionDataField* option = OptionRoller::OptionIn(*_item, slot);
        item_display::ShowOption(*card, *_item, slot++);
        card->LockToggle.SetIsOnWithoutNotify(option && option->Grade >= EGrade::Legend);
    }
    View().ShowBonusOf(*_item);
    ShowCost();
}

void RandomOptionPresenter::Clear() {
    StopAuto();
    _item = nullptr;
}

void RandomOptionPresenter::ShowCost() {
    if (!_item) return;
    const int cost = OptionRoller::GetCost(*_item, View().HeldOptions());
    View().OptionChange.SetupAndObserveCost(item_keys::SmeltingStone, cost);
}

void RandomOptionPresenter::ShowAuto(bool isAuto) {
    SetShow(View().OptionStop, isAuto);
    SetShow(View().OptionAutoChange, !isAuto);
}

void RandomOptionPresenter::StopAuto() {
    _autoRun.Clear();
    ShowAuto(false);
}

std::optional<EGrade> RandomOptionPresenter::ChangeOptions(bool isAuto) {
    if (!_item) return std::nullopt;
    const auto rolled = _roller.Roll(*_item, View().HeldOptions());
    if (!rolled.IsOk()) {
        Refuse(rolled.E(), isAuto);
        return std::nullopt;
    }
    EGrade best = EGrade::None;
    for (const auto& [slot, row] : rolled.Value()) {
        View().Options.at(slot)->SetOption(*row, true);
        best = std::max(best, row->Grade);
    }
    View().ShowBonusOf(*_item);
    SoundTypeUtils::TryPlay(best >= EGrade::Legend ? ESoundType::Success : ESoundType::Upgrade);
    return best;
}

Task<> RandomOptionPresenter::RepeatChangeOptions(EGrade target) {
    ShowAuto(true);
    while (ChangeOptions(true).value_or(target) < target) co_await Delay(AutoSeconds);
    ShowAuto(false);
}

}  // namespace lf
