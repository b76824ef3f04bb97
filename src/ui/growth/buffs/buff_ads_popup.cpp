/*
 * Fills the cards of the advertisement buffs from their table rows and the buff system's state,
 * and turns a press on a card into a request event with that buff's key. Refreshing a card also
 * updates its bit in the flag behind the red dot, so the dot follows the same check as the button.
 */
#include "ui/growth/buffs/buff_ads_popup.h"

#include <algorithm>

#include "data/tables/buff_table.h"
#include "data/tables/database_manager.h"
#include "foundation/enumerable_utils.h"
#include "growth/buffs/buff_system.h"

namespace lf {

namespace {

constexpr char ButtonRedDot[] = "buff_root";

}  // namespace

std::vector<std::pair<int, BuffAdsCard*>> BuffAdsPopupView::Cards() const {
    std::vector<std::pair<int, BuffAdsCard*>> cards;
    for (BuffAdsCard* card : _buffAdsCards) cards.emplace_back(card->Key(), card);
    return cards;
}

void BuffAdsPopupPresenter::OnInitialize() {
    EnumerableUtils::ForEach(View().Cards(), [this](int key, const BuffAdsCard* card) {
        // The key is captured by value because the handler runs after this callback has returned.
        OnClick(card->ButtonAds, [key] { TriggerEvent(BuffSystem::OnRequestActiveBuff{key}); });
    });
    SetRedDot(ButtonRedDot, _canWatchCount > 0);
    Refresh();

    OnShown([this] { Refresh(); });
    Listen<BuffSystem::OnBuffActived>([this] { Refresh(); });
    Listen<BuffSystem::OnBuffDeActived>([this](const auto& event) { OnBuffDeActived(event.BuffID); });
}

void BuffAdsPopupPresenter::Refresh() {
    EnumerableUtils::ForEach(View().Cards(), [this](int, const BuffAdsCard* card) { RefreshCard(*card); });
}

void BuffAdsPopupPresenter::RefreshCard(const BuffAdsCard& card) {
    const BuffSystem& buffs = BuffSystem::Instance();
    const auto& row = Row<BuffDataTable>(card.Key());
    card.Text_Name.SetLocalizeID(row.Name);
    card.Text_Description.SetLocalizeID(row.Des);
    card.Text_Time.SetFormat(row.AdsCoolTime);
    card.Text_Stat.SetFormat(row.Stat_Value / 100);
    card.Text_Limit.SetFormat(buffs.GetRemainAdCount(row.Key), row.DailyLimit);
    card.ActiveMark.SetActive(buffs.IsActiveBuff(row.Key));
    const bool isWatchable = buffs.CanWatchAd(row.Key);
    card.ButtonAds.SetInteractable(isWatchable);
    SetWatchable(row.Key, isWatchable);
}

void BuffAdsPopupPresenter::OnBuffDeActived(int buffID) {
    const auto cards = View().Cards();
    const auto card = std::ranges::find(cards, buffID, &std::pair<int, BuffAdsCard*>::first);
    // In sight, the whole card is redrawn, which updates its bit too. Out of sight only the bit
    // changes, and the next showing refreshes the texts.
    if (IsViewInSight()) {
        if (card != cards.end()) RefreshCard(*card->second);
        return;
    }
    // A hot-time buff has no bit.
    if (card == cards.end()) return;
    SetWatchable(buffID, BuffSystem::Instance().GetRemainAdCount(buffID) > 0);
}

void BuffAdsPopupPresenter::SetWatchable(int buffKey, bool isWatchable) {
    // Keys count from 1, so key 3 gives 1u << 2 = 4. A key must lie between 1 and 32 for the shift
    // to be defined.
    const std::uint32_t bit = 1u << (buffKey - 1);
    _redDotBitFlag = isWatchable ? _redDotBitFlag | bit : _redDotBitFlag & ~bit;
    SetRedDot(ButtonRedDot, _redDotBitFlag != 0);
}

}  // namespace lf
