/*
 * Re-rolls the options of one inventory item, by single presses or in a timed run. Opening shows
 * the popup, binds the item and fills the cards, the hold toggles, the buttons and the price. A
 * re-roll hands the toggles to the roller, then draws the returned rows on the cards, the bonus
 * line and the sound. The click handlers and the coroutine share `_isAuto` and `_isStop`: the stop
 * button only raises a flag that the coroutine reads, while closing the popup ends the run through
 * `_autoRun`. The item pointer is dropped once the popup is hidden, so handlers check it first.
 */
#include "ui/growth/items/random_option_popup.h"

#include <algorithm>
#include <functional>

#include "app/sound/sound_type.h"
#include "app/urls.h"
#include "contracts/application_utils.h"
#include "contracts/system_message.h"
#include "data/tables/database_manager.h"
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
// The options above Legend that light the bonus line.
constexpr int OptionsForBonusLine = 4;
constexpr int EquipmentLockText = 200116;
constexpr int AccessoryLockText = 200125;

// Only a lack of stones depends on the mode: a timed run sends a message event, a single press
// shows a notice. The other refusals look the same in both.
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
    // Emitted before the base class starts the exit, so that a timed run ends now and not after
    // the exit, when OnHidden clears the item.
    OnClosing.Emit();
    BasePopupView::Hide();
}

OptionRoller::Held RandomOptionView::HeldOptions() const {
    OptionRoller::Held held;
    // The index in the result is the option slot number, the same numbering that the roller's rows
    // use when they come back in ChangeOptions.
    for (const auto& [slot, card] : GetOptionCards()) held.set(slot, card->LockToggle.IsOn());
    return held;
}

std::vector<std::pair<int, StatOptionCard*>> RandomOptionView::GetOptionCards() const {
    std::vector<std::pair<int, StatOptionCard*>> cards;
    for (int slot = 0; StatOptionCard * card : Options) cards.emplace_back(slot++, card);
    return cards;
}

bool RandomOptionView::GetAllOptionIsLock() const {
    // With no cards at all this is true, as all_of holds for an empty list, and the click handlers
    // then refuse to roll.
    return std::ranges::all_of(Options, [](const StatOptionCard* card) { return card->IsLock(); });
}

bool RandomOptionView::GetAllOptionIsLockToggle() const {
    return std::ranges::all_of(Options, [](const StatOptionCard* card) { return card->LockToggle.IsOn(); });
}

void RandomOptionPresenter::SetItemHaveOption(int stack, const BaseItem& item) {
    const EStats stat = item.Peek().OptionHaveStat_Type;
    View().Bonus.SetActive(stat != EStats::None);
    if (stat == EStats::None) return;
    // Relies on the order of EStats: the stats from ATK to Miss must stay together, as every stat
    // outside that range gets a percent sign. A value text of 5 reads "+ 5" inside the range and
    // "+ 5 %" outside it.
    const bool isCount = stat >= EStats::ATK && stat <= EStats::Miss;
    const std::string value = ToText(StatsExtensions::GetPercent(stat, item.Peek().OptionHave_Stat));
    View().BonusName.SetLocalizeID(StatsExtensions::GetStatNameLocalizationKey(stat));
    View().BonusValue.SetText(fmt::format("+ {}{}", value, isCount ? "" : " %"));
    for (const LocalizationTextHelper* label : {&View().BonusName, &View().BonusValue}) {
        // Three options above Legend leave the line grey, the fourth turns it white.
        label->TMPText().SetTint(stack >= OptionsForBonusLine ? Colors::White : UnearnedBonus);
    }
}

void RandomOptionPresenter::OnInitialize() {
    Listen(&RandomOptionPresenter::Open);
    StopGrade& stopGrade = View().StopGradeSelector;
    stopGrade.SetGrade(EGrade::Legend);
    OnClick(stopGrade.LeftButton, std::bind_front(&RandomOptionPresenter::SetPrevGrade, this));
    OnClick(stopGrade.RightButton, std::bind_front(&RandomOptionPresenter::SetNectGrade, this));
    // One price listener a toggle for the popup's life, in place of one a toggle at every opening.
    for (const StatOptionCard* card : View().Options) Observe(card->LockToggle.ValueChanged, [this] { ShowCost(); });

    OnClick(View().OptionStop, [this] { _isStop = true; });
    OnClick(View().OptionChange, std::bind_front(&RandomOptionPresenter::OnOptionChangeClick, this));
    OnClick(View().OptionAutoChange, std::bind_front(&RandomOptionPresenter::OnOptionAutoChangeClick, this));
    OnClick(View().PercentageDisplayButton, [] { Device::Get().OpenUrl(Urls::OptionRate); });
    // A run that went on behind a closed popup would spend stones that the player can neither see nor stop.
    Observe(View().OnClosing, [this] { EndAuto(); });
    OnHidden([this] { Clear(); });
}

void RandomOptionPresenter::Open(const OnRequestOpenRandomOptionPopup& request) {
    // First, as showing ends an exit under way, which forgets the item.
    View().Show();
    // Resets the flags and buttons that an earlier opening may have left, before the new item is
    // bound.
    EndAuto();
    _roller.ReSeed();
    Initialize(request.ItemID);
}

// The order matters: InitializeStatOption skips the cards that UpdateOptionCards has locked, and
// the price is worked out from the toggles that InitializeStatOption presets.
void RandomOptionPresenter::Initialize(int itemKey) {
    _item = &InventorySystem::Instance().GetItem(itemKey);
    item_display::ShowItem(View().ItemSlot, *_item);
    UpdateOptionCards(*_item);
    InitializeStatOption(*_item);
    UpdateButtonsState();
    ShowCost();
}

void RandomOptionPresenter::UpdateOptionCards(const BaseItem& item) {
    const int level = item.Level().Value().ToI32();
    const int lockText = item.IsAccessorie() ? AccessoryLockText : EquipmentLockText;
    const int gates = item.Peek().OptionHave ? static_cast<int>(std::ssize(item.Peek().LevelUpLocks)) : 0;
    for (const auto& [slot, card] : View().GetOptionCards()) {
        // A slot that the row gives no level gate never opens; reading its gate would run past the row's list.
        if (slot >= gates) {
            card->SetEmpty();
            continue;
        }
        const int unlockLevel = item.GetCurrentLockLevel(slot + 1);
        // The level must be above the gate, not just at it: with a gate of 10 the card is still
        // locked at level 10 and opens at 11.
        if (item.CanOptionChange() && unlockLevel < level) {
            card->SetNone();
        } else {
            card->SetLock(unlockLevel, lockText, true);
        }
    }
}

void RandomOptionPresenter::InitializeStatOption(const BaseItem& item) {
    int stack = 0;
    for (const auto& [slot, card] : View().GetOptionCards()) {
        // Changed without notice, as each toggle's listener would otherwise work out the price
        // again for every card; Initialize does it once at the end. Clearing first also keeps a
        // hold from the previous item off a card that is skipped below.
        card->LockToggle.SetIsOnWithoutNotify(false);
        const auto option = item.StatOptions().find(slot);
        if (option == item.StatOptions().end() || card->IsLock() || !OptionRoller::IsOpen(item, slot)) continue;
        const StatOptionDataField* row = FindRow<StatOptionDataTable>(option->second);
        if (!row) continue;
        // Options better than Hero start out held, so a first press does not roll away a good one.
        // The bonus count below has a higher bar: a Legend option is held but not counted.
        card->LockToggle.SetIsOnWithoutNotify(row->Grade > EGrade::Hero);
        if (row->Grade > EGrade::Legend) ++stack;
        card->SetOption(*row, false);
    }
    SetItemHaveOption(stack, item);
}

void RandomOptionPresenter::Clear() {
    EndAuto();
    _item = nullptr;
}

int RandomOptionPresenter::GetCost(const BaseItem& item) const {
    return OptionRoller::GetCost(item, View().HeldOptions());
}

void RandomOptionPresenter::ShowCost() {
    // Toggles and EndAuto can call this while no item is bound, and there is then nothing to
    // price.
    if (!_item) return;
    View().OptionChange.SetupAndObserveCost(item_keys::SmeltingStone, GetCost(*_item));
}

void RandomOptionPresenter::UpdateButtonsState() {
    SetShow(View().OptionStop, _isAuto);
    SetShow(View().OptionChange, true);
    SetShow(View().OptionAutoChange, !_isAuto);
}

void RandomOptionPresenter::SetNectGrade() {
    StopGrade& stopGrade = View().StopGradeSelector;
    // One step up from Legend is the highest choice: at that grade the test fails and further
    // presses do nothing.
    if (stopGrade.Grade() <= EGrade::Legend)
        stopGrade.SetGrade(static_cast<EGrade>(static_cast<int>(stopGrade.Grade()) + 1));
}

void RandomOptionPresenter::SetPrevGrade() {
    StopGrade& stopGrade = View().StopGradeSelector;
    stopGrade.SetGrade(static_cast<EGrade>(static_cast<int>(stopGrade.Grade()) - 1));
}

void RandomOptionPresenter::OnOptionChangeClick() {
    if (!_item) return;
    // These tests catch only the uniform cases. A mix of closed cards and held ones passes both
    // and is left to the roller to refuse.
    if (View().GetAllOptionIsLock() || View().GetAllOptionIsLockToggle()) {
        Refuse(OptionRoller::ERefusal::NothingToRoll, false);
        return;
    }
    ChangeOptions(false);
    UpdateButtonsState();
    ShowCost();
}

void RandomOptionPresenter::OnOptionAutoChangeClick() {
    if (!_item) return;
    if (View().GetAllOptionIsLockToggle() || View().GetAllOptionIsLock()) {
        Refuse(OptionRoller::ERefusal::NothingToRoll, true);
        return;
    }
    // The target is read once here, so moving the selector during a run does not change where that
    // run stops.
    _autoRun.Run(RepeatChangeOptions(View().StopGradeSelector.Grade()));
}

// Ends the run from outside the coroutine, whose own closing lines then cannot be relied on, so
// the flags and buttons are reset here as well.
void RandomOptionPresenter::EndAuto() {
    _autoRun.Clear();
    ShowCost();
    _isAuto = false;
    _isStop = false;
    UpdateButtonsState();
}

std::optional<EGrade> RandomOptionPresenter::ChangeOptions(bool isAuto) {
    if (!_item) return std::nullopt;
    // The roller refuses before it takes payment: a re-roll that would change no option costs nothing.
    const auto rolled = _roller.Roll(*_item, View().HeldOptions());
    if (!rolled.IsOk()) {
        Refuse(rolled.E(), isAuto);
        return std::nullopt;
    }
    EGrade best = EGrade::None;
    int stack = 0;
    for (const auto& [slot, row] : rolled.Value()) {
        View().Options.at(slot)->SetOption(*row, true);
        // Only the best row decides the sound and the end of a timed run: Hero and Legend drawn
        // together give Legend and the success sound.
        best = std::max(best, row->Grade);
        if (row->Grade > EGrade::Legend) ++stack;
    }
    SetItemHaveOption(stack, *_item);
    SoundTypeUtils::TryPlay(best >= EGrade::Legend ? ESoundType::Success : ESoundType::Upgrade);
    return best;
}

// Rolls at once, then again after each wait, until a roll is refused, the target is reached or
// stop is pressed. With Legend as the target, a best of Hero waits and rolls again, and a best of
// Legend ends the run.
Task<> RandomOptionPresenter::RepeatChangeOptions(EGrade target) {
    _isAuto = true;
    std::optional<EGrade> best = ChangeOptions(true);
    // Brings up the stop button only after a first roll that went through; a refused one leaves
    // the buttons as they were.
    if (best) UpdateButtonsState();
    while (best) {
        if (*best >= target) _isAuto = false;
        if (!_isAuto || _isStop) break;
        co_await Delay(AutoSeconds);
        // A stop pressed during the wait is seen here, up to half a second later, but before
        // another roll is paid for.
        if (_isStop) break;
        best = ChangeOptions(true);
    }
    ShowCost();
    _isAuto = false;
    _isStop = false;
    UpdateButtonsState();
}

}  // namespace lf
